#pragma once

// Advances the signed weighted distance transform (city block or chamfer, by
// `transformType`) by one step: seeding, scan start, one cell of the forward or
// backward raster scan, or the border pass. At stage 6 or above it does nothing.
void StepWeightedTransform();
