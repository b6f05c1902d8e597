/*
 * Formats the balanced weights for one grid size as text, followed on request by the error figures
 * of a chosen mask measured on the same size, so that the two can be compared directly.
 */
#include "mask_output.h"

#include "chamfer_mask.h"

#include <cstdio>

namespace
{
std::string Fixed(double value, int decimals)
{
    // snprintf cuts a longer text to 63 characters and the closing zero, so the buffer cannot
    // overflow.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
} // namespace

std::string FormatBalance(const GridOptions& options)
{
    const int M = options.balanceSize.value_or(DefaultBalanceSize);
    const BalancedMask balanced = BalanceMask(M);
    const std::string grid = std::to_string(M) + " x " + std::to_string(M);
    std::string out = "balanced real 3 x 3 weights on a " + grid + " grid from its corner\n";
    out += "direct: " + Fixed(balanced.direct, 4) + "\n";
    out += "diagonal: " + Fixed(balanced.diagonal, 4) + "\n";
    // The deviation is a fraction of M, so it is multiplied back for pixels: 0.05 on a grid of 100
    // gives 5.000.
    out += "worst deviation: " + Fixed(balanced.deviationOverM, 4) + " M (" +
           Fixed(balanced.deviationOverM * M, 3) + " pixels)\n";
    if (options.maskGiven)
    {
        // A mask option that leaves the weights unset is measured as 10/14.
        const MaskWeights mask = options.mask.IsSet() ? options.mask : MaskWeights{10, 14, 0};
        const MaskErrorFigures figures = MaskErrors(ToReal(mask), M);
        out += "mask " + MaskText(mask) + ": relative error " + Fixed(100 * figures.relativeError, 2) +
               "%, worst deviation " + Fixed(figures.worstDeviationOverM, 4) + " M (" +
               Fixed(figures.worstDeviation, 3) + " pixels)\n";
    }
    return out;
}
