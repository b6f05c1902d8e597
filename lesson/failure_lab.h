#pragma once

#include "transform_error.h"

#include <string>
#include <vector>

// The failure lab: small layouts where a transform goes most wrong, each with
// the error it shows and one sentence on why. The layouts are data
// (failure_lab_layouts.txt), found by tools/failure-lab's search.

// What a layout claims about its transform's interior cells (the scans' own
// work; the border is filled in by a pass of its own).
enum class LabClaim
{
    OverRelative, // some cell over-estimated by at least `amount` percent
    OverPixels,   // some cell over-estimated by at least `amount` pixels
    UnderPixels,  // some cell under-estimated by at least `amount` pixels
};

struct LabLayout
{
    std::string name;
    int transformType = 0;
    LabClaim claim = LabClaim::OverPixels;
    double amount = 0.0;
    std::string why; // one sentence
    int width = 0;
    int height = 0;
    std::vector<int> grey; // LabInside or 0 per cell, row-major, zero border
};

// Grey levels of a drawn layout: '#' cells are LabInside, '.' cells 0, split
// at LabThreshold.
constexpr int LabInside = 100;
constexpr int LabThreshold = 70;

// Reads layouts in the text form FormatLabLayouts writes; on failure `error`
// names the line and the problem.
bool ParseLabLayouts(const std::string& text, std::vector<LabLayout>& layouts, std::string& error);
std::string FormatLabLayouts(const std::vector<LabLayout>& layouts);

// The claim as its line reads after "claim ", as "over 41 %".
std::string ClaimText(const LabLayout& layout);

// The claim as the page says it, in the current language ("over 41 %").
std::string ClaimSaid(const LabLayout& layout);

// The layout named in words for a reader: its transform's label, then its
// name with the transform's own word left out, as "Chamfer transform: between
// directions".
std::string LabTitle(const LabLayout& layout);

// The interior figures of the layout's transform against the exact map.
ErrorFigures MeasureLayout(const LabLayout& layout);

// How far the figures go in the claim's own terms (percent or pixels), and
// whether that reaches the claimed amount.
double ClaimMeasure(const ErrorFigures& figures, LabClaim claim);
bool ClaimHolds(const LabLayout& layout, double measure);
bool ShowsItsError(const LabLayout& layout);
