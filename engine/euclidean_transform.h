#pragma once

// Advances the signed Euclidean distance transform (4-point or 8-point vector
// propagation, by `transformType`) by one step: seeding, scan start, one cell
// of a row pass, or the roots and border. At stage 8 or above it does nothing.
void StepEuclideanTransform();
