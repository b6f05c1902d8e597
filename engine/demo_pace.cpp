/*
 * Counts whole steps, rounding down: 2500 microseconds at interval 1 give 2.
 */
#include "demo_pace.h"

long long StepsDue(long long elapsed, int interval)
{
    if (elapsed <= 0 || interval <= 0)
        return 0;
    return elapsed / (interval * 1000LL);
}
