// The French table: each text the page core makes, in English as the program
// writes it, beside its French. Grouped by where the page shows it.
//
// For the translator: a conversion (%s, %i) takes a value the program fills in
// and stays in the same order; "\u202f" is the narrow no-break space before
// : ; ! ? and "\u00a0" the no-break space inside « »; numbers the program
// writes get a decimal comma of their own.

#include "language.h"

#include <iterator>

namespace
{
const TextPair French[] = {
    // The controls' captions and the demo button (engine/control_labels.h).
    {"Distance Transform", "Transformée de distance"},
    {"Demo Controls", "Commandes de la démonstration"},
    {"Image size:", "Taille de l’image\u202f:"},
    {"Image threshold:", "Seuil de l’image\u202f:"},
    {"Demo speed:", "Vitesse de la démonstration\u202f:"},
    {"Start demo", "Lancer la démonstration"},
    {"Next demo step", "Étape suivante"},
    {"Pause demo", "Mettre en pause"},
    {"Continue demo", "Reprendre la démonstration"},
    {"Reset demo", "Réinitialiser la démonstration"},

    // The transforms, inputs and modes (engine/choices.h); a summary is the
    // status line after a complete run.
    {"City block transform", "Transformée de Manhattan (city block)"},
    {"Chamfer transform", "Transformée de chanfrein"},
    {"Euclidean city block", "Euclidienne (city block)"},
    {"Euclidean chamfer", "Euclidienne (chanfrein)"},
    {"Signed weighted distance transform using the city-block metric",
     "Transformée de distance signée pondérée, selon la distance de Manhattan (city block)"},
    {"Signed weighted distance transform using the chamfer metric",
     "Transformée de distance signée pondérée, selon la métrique du chanfrein"},
    {"Signed 4-point (city-block) Euclidean distance transform",
     "Transformée de distance euclidienne signée à 4 points (city block)"},
    {"Signed 8-point (chamfer) Euclidean distance transform",
     "Transformée de distance euclidienne signée à 8 points (chanfrein)"},
    {"Blank (use mouse to draw)", "Vide (dessinez à la souris)"},
    {"Circular function", "Fonction circulaire"},
    {"Rectangular function", "Fonction rectangulaire"},
    {"Single pixel", "Pixel unique"},
    {"Complete transform", "Calcul complet"},
    {"Single step demo", "Démonstration pas à pas"},
    {"Animated demo", "Démonstration animée"},

    // The status line at each stage of a demo (engine/status_line.cpp); %i is
    // the edge cells' distance in tenths.
    {"Threshold the image, set edge pixels to +/- %i (half a pixel) and others to +/- a large value",
     "Seuillage de l’image\u202f: les pixels de contour prennent ±%i (un demi-pixel), les autres ± une grande "
     "valeur"},
    {"Start the first raster scan at the top left of the image, ignoring edges",
     "Début du premier balayage, en haut à gauche de l’image, sans les bords"},
    {"Scan left-to-right, top-to-bottom, comparing values with those added to the grey mask",
     "Balayage de gauche à droite et de haut en bas, en comparant les valeurs à celles du masque gris, "
     "augmentées de leurs poids"},
    {"Scan right-to-left, bottom-to-top, comparing current values with those added to the grey mask",
     "Balayage de droite à gauche et de bas en haut, en comparant les valeurs actuelles à celles du masque gris, "
     "augmentées de leurs poids"},
    {"Scan left-to-right, top-to-bottom, comparing current values with those added to the grey mask",
     "Balayage de gauche à droite et de haut en bas, en comparant les valeurs actuelles à celles du masque gris, "
     "augmentées de leurs poids"},
    {"Scan right-to-left as well, to ensure isotropic propagation",
     "Balayage de droite à gauche aussi, pour une propagation isotrope"},
    {"Scan left-to-right as well, to ensure isotropic propagation",
     "Balayage de gauche à droite aussi, pour une propagation isotrope"},
    {"The border (which must be outside the object) can be calculated last",
     "La bordure (qui doit être hors de l’objet) peut être calculée en dernier"},

    // What a demo has done at a stage: the timeline, the inspector, a cell's
    // story (engine/family_common.h, weighted.h, euclidean.h).
    {"no transform yet", "pas encore de transformée"},
    {"reset; next: seeding", "réinitialisée\u202f; ensuite\u202f: amorçage"},
    {"seeded; next: start of the raster scan", "amorcée\u202f; ensuite\u202f: début du balayage"},
    {"complete and shown", "terminée et affichée"},
    {"forward raster scan", "balayage, passe avant"},
    {"backward raster scan", "balayage, passe arrière"},
    {"scans done; next: border pass", "balayages faits\u202f; ensuite\u202f: passe de la bordure"},
    {"complete", "terminée"},
    {"forward scan of a row, left to right", "passe avant sur une ligne, de gauche à droite"},
    {"return over the row, right to left", "retour sur la ligne, de droite à gauche"},
    {"backward scan of a row, right to left", "passe arrière sur une ligne, de droite à gauche"},
    {"return over the row, left to right", "retour sur la ligne, de gauche à droite"},
    {"scans done; next: square roots and border pass",
     "balayages faits\u202f; ensuite\u202f: racines carrées et passe de la bordure"},
};
} // namespace

const TextPair* FrenchTable(std::size_t& count)
{
    count = std::size(French);
    return French;
}
