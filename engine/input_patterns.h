#pragma once

struct DemoState;

// Builds `greyImage` of `s` from the built-in pattern that `inputPattern`
// selects, at its grid size: border cells 0, interior cells 0 to 100. Sets
// `greyMin` 0 and `greyMax` 100, and brings a threshold outside 0 to 99 back to 70.
void MakeInputImage(DemoState& s);
void MakeInputImage(); // of theDemo

// Grey levels of interior cell (x, y) of a W x H grid, one function per
// pattern (the rows of Inputs).
int BlankValue(int x, int y, int W, int H);
// A cone around the grid's geometric centre.
int CircularValue(int x, int y, int W, int H);
// A pyramid with its peak at the cell (W div 2, H div 2).
int RectangularValue(int x, int y, int W, int H);
// 100 at the cell (W div 2, H div 2), 0 elsewhere.
int SinglePixelValue(int x, int y, int W, int H);
