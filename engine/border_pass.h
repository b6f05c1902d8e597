#pragma once

// Fills the border ring of a W x H grid from its interior neighbours: one more
// step outwards (-PixelStep) along the sides, -cornerWeight at the corners,
// never below -LargeValue. The border is always outside the object.
void FillBorder(int* map, int W, int H, int cornerWeight);
