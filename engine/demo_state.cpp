#include "demo_state.h"

DemoState theDemo;

void ApplyStartupValues()
{
    theDemo.canvasWidth = 600;
    theDemo.canvasHeight = 600;
    theDemo.gridWidth = 15;
    theDemo.gridHeight = 15;
    theDemo.scanX = 0;
    theDemo.scanY = 0;
    theDemo.threshold = 70;
    theDemo.demoSpeed = 1;
    theDemo.demoMode = SingleStepDemo;
    theDemo.transformType = ChamferTransform;
    theDemo.inputPattern = CircularInput;
}
