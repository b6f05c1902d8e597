#pragma once

// Builds `greyImage` from the built-in pattern that `inputPattern` selects, at
// the current grid size: border cells 0, interior cells 0 to 100. Sets
// `greyMin` 0 and `greyMax` 100, and brings a threshold outside 0 to 99 back to 70.
void MakeInputImage();

// Grey level of interior cell (x, y) of a W x H grid for one pattern.
int PatternValue(int inputPattern, int x, int y, int W, int H);
