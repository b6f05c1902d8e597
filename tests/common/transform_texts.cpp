/*
 * Spells out the expected wording as literals, so a changed text in the program shows up as a
 * failing comparison. Stages 1 and 2 read alike in both families; after them the stage numbers
 * part, and StageText picks by family.
 */
#include "transform_texts.h"

#include "demo_state.h"

std::string StageText(bool euclidean, int stage)
{
    const char* const seeding =
        "Threshold the image, set edge pixels to +/- 5 (half a pixel) and others to +/- a large value";
    const char* const scanStart = "Start the first raster scan at the top left of the image, ignoring edges";
    const char* const border = "The border (which must be outside the object) can be calculated last";
    if (stage == 1)
        return seeding;
    if (stage == 2)
        return scanStart;
    // The weighted family scans in two stages and the Euclidean in four, so stage 5 is the border
    // here but the sweep back up there.
    if (!euclidean)
    {
        switch (stage)
        {
        case 3: return "Scan left-to-right, top-to-bottom, comparing values with those added to the grey mask";
        case 4: return "Scan right-to-left, bottom-to-top, comparing current values with those added to the grey mask";
        case 5: return border;
        default: return "";
        }
    }
    switch (stage)
    {
    // Not quite the weighted text for stage 3: this one says "current values", so the two cannot
    // be merged.
    case 3: return "Scan left-to-right, top-to-bottom, comparing current values with those added to the grey mask";
    case 4: return "Scan right-to-left as well, to ensure isotropic propagation";
    case 5: return "Scan right-to-left, bottom-to-top, comparing current values with those added to the grey mask";
    case 6: return "Scan left-to-right as well, to ensure isotropic propagation";
    case 7: return border;
    default: return "";
    }
}

std::string SummaryText(int transformType)
{
    switch (transformType)
    {
    case CityBlockTransform: return "Signed weighted distance transform using the city-block metric";
    case ChamferTransform: return "Signed weighted distance transform using the chamfer metric";
    case EuclideanCityBlock: return "Signed 4-point (city-block) Euclidean distance transform";
    // EuclideanChamfer lands here, as does any value not listed above.
    default: return "Signed 8-point (chamfer) Euclidean distance transform";
    }
}

// These serve as parameterised test names, which GoogleTest requires to be unique within a suite
// and free of spaces and hyphens.
std::string TransformName(int transformType)
{
    switch (transformType)
    {
    case CityBlockTransform: return "CityBlock";
    case ChamferTransform: return "Chamfer";
    case EuclideanCityBlock: return "EuclideanCityBlock";
    default: return "EuclideanChamfer";
    }
}
