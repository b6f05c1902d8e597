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
// The English side is the lookup key: changing one character of a text where the program makes it,
// without changing it here, leaves that text in English. Long texts are adjacent literals the
// compiler joins, so the space at the end of a piece belongs to the key. The comma between the two
// languages matters too: without it both would join into one English text, with a null
// translation. Values are filled in by position, so each translation needs the same conversions in
// the same order, and a percent sign next to a letter must be written "%%".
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
    {"Signed 8-point Euclidean distance transform, mended: a diagonal neighbour across the edge offers its "
     "magnitude with the cell's sign",
     "Transformée de distance euclidienne signée à 8 points, corrigée\u202f: un voisin en diagonale de l’autre côté "
     "du contour offre sa valeur absolue avec le signe de la cellule"},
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
     "Seuillage de l’image\u202f: les pixels de contour prennent ±%i (un demi-pixel), les autres ± une grande valeur"},
    {"Start the first raster scan at the top left of the image, ignoring edges",
     "Début du premier balayage, en haut à gauche de l’image, sans les bords"},
    {"Scan left-to-right, top-to-bottom, comparing values with those added to the grey mask",
     "Balayage de gauche à droite et de haut en bas, en comparant les valeurs à celles du masque gris, augmentées de "
     "leurs poids"},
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

    // The distance key under the view and the units the lessons write (lesson/unit_texts.*).
    {"far", "loin"},
    {"outside", "extérieur"},
    {"edge", "contour"},
    {"inside", "intérieur"},
    {"Cells show distances in tenths of a pixel (15 is 1.5 pixels): negative outside the object, positive inside. "
     "\"min\" and \"max\" mark cells no distance has reached yet (far). While the Euclidean scans run, a cell shows "
     "its vector to the nearest edge point in whole pixels, with the cell's sign.",
     "Les cellules montrent les distances en dixièmes de pixel (15 vaut 1,5 pixel)\u202f: négatives à l’extérieur de "
     "l’objet, positives à l’intérieur. «\u00a0min\u00a0» et «\u00a0max\u00a0» marquent les cellules qu’aucune "
     "distance n’a encore atteintes (loin). Pendant les balayages euclidiens, une cellule montre son vecteur vers le "
     "point de contour le plus proche en pixels entiers, avec le signe de la cellule."},
    {"%s, that is %s, in hundredths of a square pixel", "%s, soit %s, en centièmes de pixel carré"},
    {"(%s, %s) px", "(%s\u202f; %s) px"},

    // The scan's neighbours by where they lie (lesson/scan_candidates.cpp): said alone, as an exercise's
    // choice, and in place of "the %s neighbour" in the sentences below.
    {"upper-left", "voisin en haut à gauche"},
    {"upper", "voisin du haut"},
    {"upper-right", "voisin en haut à droite"},
    {"left", "voisin de gauche"},
    {"same", "cellule elle-même"},
    {"right", "voisin de droite"},
    {"lower-left", "voisin en bas à gauche"},
    {"lower", "voisin du bas"},
    {"lower-right", "voisin en bas à droite"},
    {"distant", "voisin éloigné"},

    // A cell's story: what changed it, and the steps of its chain (lesson/cell_story.cpp).
    {"seeding", "amorçage"},
    {"square roots", "racines carrées"},
    {"border pass", "passe de la bordure"},
    {"%s direct and %s diagonal steps", "%s pas directs et %s pas en diagonale"},
    {"%s direct steps and %s diagonal step", "%s pas directs et %s pas en diagonale"},
    {"%s direct step and %s diagonal steps", "%s pas direct et %s pas en diagonale"},
    {"%s direct and %s diagonal step", "%s pas direct et %s pas en diagonale"},

    // The border rule, shown for a cell of the outer ring (lesson/border_rule.cpp).
    {"On the border ring, which the scans do not reach: the grid has no interior to fill it from.",
     "Sur la bordure, que les balayages n’atteignent pas\u202f: la grille n’a pas d’intérieur d’où la remplir."},
    {"On the border ring, which the scans do not reach: the border pass fills it last from its inner neighbour (%s, "
     "%s), one step (%s) further out.",
     "Sur la bordure, que les balayages n’atteignent pas\u202f: la passe de la bordure la remplit en dernier depuis "
     "son voisin intérieur (%s, %s), un pas (%s) plus loin vers l’extérieur."},
    {"On the border ring, which the scans do not reach: the border pass fills it last from its inner neighbour (%s, "
     "%s), one step (%s) further out: %s - %s = %s.",
     "Sur la bordure, que les balayages n’atteignent pas\u202f: la passe de la bordure la remplit en dernier depuis "
     "son voisin intérieur (%s, %s), un pas (%s) plus loin vers l’extérieur\u202f: %s - %s = %s."},
    {"On the border ring, which the scans do not reach: the border pass fills it last from its inner neighbour (%s, "
     "%s), one corner step (%s) further out.",
     "Sur la bordure, que les balayages n’atteignent pas\u202f: la passe de la bordure la remplit en dernier depuis "
     "son voisin intérieur (%s, %s), un pas d’angle (%s) plus loin vers l’extérieur."},
    {"On the border ring, which the scans do not reach: the border pass fills it last from its inner neighbour (%s, "
     "%s), one corner step (%s) further out: %s - %s = %s.",
     "Sur la bordure, que les balayages n’atteignent pas\u202f: la passe de la bordure la remplit en dernier depuis "
     "son voisin intérieur (%s, %s), un pas d’angle (%s) plus loin vers l’extérieur\u202f: %s - %s = %s."},

    // Why the border ring's errors are apart (lesson/transform_error.h).
    {"The border ring is not scanned: a pass of its own fills it last from its inner neighbour, one step (10) "
     "further out along the sides and a corner step (14, or 20 for city block) at the corners, so its errors are the "
     "border rule's, not the transform's.",
     "L’anneau de la bordure n’est pas balayé\u202f: une passe à part le remplit en dernier depuis son voisin "
     "intérieur, un pas (10) plus loin le long des côtés et un pas d’angle (14, ou 20 pour Manhattan) aux "
     "coins\u202f; ses erreurs sont donc celles de la règle de la bordure, pas de la transformée."},

    // A Euclidean cell whose value is not its vector's length (lesson/vector_mismatch.cpp); the step's
    // number, its stage, the neighbour's place and its cell.
    {"Its value is not the length of its vector: %s against %s.",
     "Sa valeur n’est pas la longueur de son vecteur\u202f: %s contre %s."},
    {"Step %s (%s) took it from the %s neighbour (%s, %s) by adding the increment to the value that cell held as it "
     "stood.",
     "L’étape %s (%s) l’a prise au %s (%s, %s) en ajoutant l’incrément à la valeur que cette cellule avait alors."},
    {"Step %s (%s) took it from the %s neighbour (%s, %s) by adding the increment to the value that cell held as it "
     "stood, which was already not its vector's squared length.",
     "L’étape %s (%s) l’a prise au %s (%s, %s) en ajoutant l’incrément à la valeur que cette cellule avait alors, "
     "qui n’était déjà plus la longueur au carré de son vecteur."},
    {"Step %s (%s) took it from the %s neighbour (%s, %s), across the edge, by adding the increment to the value "
     "that cell held as it stood.",
     "L’étape %s (%s) l’a prise au %s (%s, %s), de l’autre côté du contour, en ajoutant l’incrément à la valeur que "
     "cette cellule avait alors."},
    {"Step %s (%s) took it from the %s neighbour (%s, %s), across the edge, by adding the increment to the value "
     "that cell held as it stood, which was already not its vector's squared length.",
     "L’étape %s (%s) l’a prise au %s (%s, %s), de l’autre côté du contour, en ajoutant l’incrément à la valeur que "
     "cette cellule avait alors, qui n’était déjà plus la longueur au carré de son vecteur."},
    {"The transform is defined so; the window shows the same.",
     "La transformée est ainsi définie\u202f; la fenêtre montre la même chose."},

    // The pseudocode beside the course's figures, line by line (lesson/pseudocode.cpp).
    {"seed: a cell beside the edge ← ±5, any other ← ±max",
     "amorçage\u202f: une cellule au bord du contour ← ±5, toute autre ← ±max"},
    {"forward: rows top to bottom, cells left to right",
     "passe avant\u202f: lignes de haut en bas, cellules de gauche à droite"},
    {"  d ← nearest zero of d, left ± 10, up ± 10, up-left ± 14, up-right ± 14",
     "  d ← le plus proche de zéro parmi d, gauche ± 10, haut ± 10, haut-gauche ± 14, haut-droite ± 14"},
    {"  d ← nearest zero of d, left ± 10, up ± 10", "  d ← le plus proche de zéro parmi d, gauche ± 10, haut ± 10"},
    {"backward: rows bottom to top, cells right to left",
     "passe arrière\u202f: lignes de bas en haut, cellules de droite à gauche"},
    {"  d ← nearest zero of d, right ± 10, down ± 10, down-right ± 14, down-left ± 14",
     "  d ← le plus proche de zéro parmi d, droite ± 10, bas ± 10, bas-droite ± 14, bas-gauche ± 14"},
    {"  d ← nearest zero of d, right ± 10, down ± 10", "  d ← le plus proche de zéro parmi d, droite ± 10, bas ± 10"},
    {"border: ring cell ← inner neighbour − 10, corner − 14",
     "bordure\u202f: cellule de l’anneau ← voisin intérieur − 10, coin − 14"},
    {"border: ring cell ← inner neighbour − 10, corner − 20",
     "bordure\u202f: cellule de l’anneau ← voisin intérieur − 10, coin − 20"},
    {"seed: a cell beside the edge ← ±25 and its vector to the edge, any other ← far",
     "amorçage\u202f: une cellule au bord du contour ← ±25 et son vecteur vers le contour, toute autre ← loin"},
    {"down the grid, each row:", "en descendant la grille, chaque ligne\u202f:"},
    {"  left to right: v ← shortest of v, left + (10, 0), up + (0, 10), up-left + (10, 10), up-right + (−10, 10)",
     "  de gauche à droite\u202f: v ← le plus court de v, gauche + (10, 0), haut + (0, 10), haut-gauche + (10, 10), "
     "haut-droite + (−10, 10)"},
    {"  left to right: v ← shortest of v, left + (10, 0), up + (0, 10)",
     "  de gauche à droite\u202f: v ← le plus court de v, gauche + (10, 0), haut + (0, 10)"},
    {"  right to left: v ← shorter of v, right + (−10, 0)",
     "  de droite à gauche\u202f: v ← le plus court de v et de droite + (−10, 0)"},
    {"up the grid, each row:", "en remontant la grille, chaque ligne\u202f:"},
    {"  right to left: v ← shortest of v, right + (−10, 0), down + (0, −10), down-right + (−10, −10), down-left + "
     "(10, −10)",
     "  de droite à gauche\u202f: v ← le plus court de v, droite + (−10, 0), bas + (0, −10), bas-droite + (−10, "
     "−10), bas-gauche + (10, −10)"},
    {"  right to left: v ← shortest of v, right + (−10, 0), down + (0, −10)",
     "  de droite à gauche\u202f: v ← le plus court de v, droite + (−10, 0), bas + (0, −10)"},
    {"  left to right: v ← shorter of v, left + (10, 0)",
     "  de gauche à droite\u202f: v ← le plus court de v et de gauche + (10, 0)"},
    {"end: d ← ±√d everywhere; ring cell ← inner neighbour − 10, corner − 14",
     "fin\u202f: d ← ±√d partout\u202f; cellule de l’anneau ← voisin intérieur − 10, coin − 14"},

    // The course's steps in words, one sentence a step (lesson/pseudocode.cpp); "%s" first is
    // "Cell (x, y)".
    {"Seeding: a cell beside the edge takes ±25, half a pixel squared, with its vector to the edge; every other cell "
     "is far, not reached yet.",
     "Amorçage\u202f: une cellule au bord du contour prend ±25, un demi-pixel au carré, avec son vecteur vers le "
     "contour\u202f; toute autre cellule est loin, pas encore atteinte."},
    {"Seeding: a cell beside the edge takes ±5, half a pixel; every other cell takes ±max, not reached yet.",
     "Amorçage\u202f: une cellule au bord du contour prend ±5, un demi-pixel\u202f; toute autre cellule prend ±max, "
     "pas encore atteinte."},
    {"The scan starts at cell (1, 1).", "Le balayage commence à la cellule (1, 1)."},
    {"Square roots and border: every squared length becomes a length in tenths, and the outer ring takes its inner "
     "neighbour's value − 10.",
     "Racines carrées et bordure\u202f: chaque longueur au carré devient une longueur en dixièmes, et l’anneau "
     "extérieur prend la valeur de son voisin intérieur − 10."},
    {"Border: the outer ring takes its inner neighbour's value − 10.",
     "Bordure\u202f: l’anneau extérieur prend la valeur de son voisin intérieur − 10."},
    {"The transform is complete.", "La transformée est terminée."},
    {"Cell (%s, %s)", "La cellule (%s, %s)"},
    {"%s is beside the edge: it keeps its seed, %s.",
     "%s est au bord du contour\u202f: elle garde sa valeur d’amorçage, %s."},
    {"%s keeps %s: no neighbour offers a value nearer zero.",
     "%s garde %s\u202f: aucun voisin n’offre de valeur plus proche de zéro."},
    {"%s: %s (squared length), vector %s, from the %s neighbour, %s",
     "%s\u202f: %s (longueur au carré), vecteur %s, du %s, %s"},
    {"%s: %s, from the %s neighbour, %s", "%s\u202f: %s, du %s, %s"},

    // The exercises: questions, choices and their working (lesson/exercises.cpp). A working's
    // candidates read "left: 25 + 10 = 35; ".
    {"%s: %s − %s = %s; ", "%s\u202f: %s − %s = %s\u202f; "},
    {"%s: %s + %s = %s; ", "%s\u202f: %s + %s = %s\u202f; "},
    {"the cell held %s, and the value nearest zero on its side is %s, from the %s neighbour.",
     "la cellule valait %s, et la valeur la plus proche de zéro de son côté est %s, celle du %s."},
    {"The scan is at cell %s, which holds %s. What value does it take at the next step%s?",
     "Le balayage est à la cellule %s, qui vaut %s. Quelle valeur prend-elle à l’étape suivante%s\u202f?"},
    {" (a squared length, in hundredths)", " (une longueur au carré, en centièmes)"},
    {" (in the %s mask's half steps)", " (en demi-pas du masque %s)"},
    {"The scan is at cell %s, which holds %s. Whose offer does it take at the next step?",
     "Le balayage est à la cellule %s, qui vaut %s. De quel voisin prend-elle l’offre à l’étape suivante\u202f?"},
    {"none: it keeps its value", "aucun\u202f: elle garde sa valeur"},
    {"The grid is seeded. What value does cell %s hold when the transform is finished%s?",
     "La grille est amorcée. Quelle valeur la cellule %s a-t-elle quand la transformée est terminée%s\u202f?"},
    {"Its value came through %s step: %s, a squared length; its root in tenths is %s.",
     "Sa valeur est venue en %s pas\u202f: %s, une longueur au carré\u202f; sa racine en dixièmes est %s."},
    {"Its value came through %s steps: %s, a squared length; its root in tenths is %s.",
     "Sa valeur est venue en %s pas\u202f: %s, une longueur au carré\u202f; sa racine en dixièmes est %s."},
    {"Its value came through %s step: %s.", "Sa valeur est venue en %s pas\u202f: %s."},
    {"Its value came through %s steps: %s.", "Sa valeur est venue en %s pas\u202f: %s."},
    {"Is the finished value of cell %s positive or negative?",
     "La valeur finale de la cellule %s est-elle positive ou négative\u202f?"},
    // "positive" is the same word in French.
    {"negative", "négative"},
    {"Its grey level is %s, above the threshold %s: the cell is inside, and distances inside are positive.",
     "Son niveau de gris est %s, au-dessus du seuil %s\u202f: la cellule est à l’intérieur, et les distances à "
     "l’intérieur sont positives."},
    {"Its grey level is %s, not above the threshold %s: the cell is outside, and distances outside are negative.",
     "Son niveau de gris est %s, pas au-dessus du seuil %s\u202f: la cellule est à l’extérieur, et les distances à "
     "l’extérieur sont négatives."},
    {"The transform is finished. Is %s, the value of cell %s, its exact distance to the edge (in tenths of a pixel)?",
     "La transformée est terminée. %s, la valeur de la cellule %s, est-elle sa distance exacte au contour (en "
     "dixièmes de pixel)\u202f?"},
    {"yes", "oui"},
    {"no", "non"},
    {"The exact distance from its centre to the nearest edge point is %s; the transform gives %s: exact.",
     "La distance exacte de son centre au point de contour le plus proche est %s\u202f; la transformée donne "
     "%s\u202f: c’est exact."},
    {"The exact distance from its centre to the nearest edge point is %s; the transform gives %s, off by %s.",
     "La distance exacte de son centre au point de contour le plus proche est %s\u202f; la transformée donne %s, un "
     "écart de %s."},
    {"The scan goes on from here. Which cell is the next to change? Give it as x, y.",
     "Le balayage continue à partir d’ici. Quelle est la prochaine cellule à changer\u202f? Donnez-la sous la forme "
     "x, y."},
    {"Cell %s is the first that a neighbour offers a value nearer zero: %s becomes %s.",
     "La cellule %s est la première à qui un voisin offre une valeur plus proche de zéro\u202f: %s devient %s."},
    {"The %s cell(s) before it keep their values.", "Les %s cellule(s) avant elle gardent leur valeur."},

    // The failure lab: its claims, its cases' names (after the transform's label) and why each
    // fails (lesson/failure_lab.cpp, lesson/failure_lab_layouts.txt).
    {"over %s %%", "trop loin d’au moins %s\u202f%%"},
    {"over %s pixels", "trop loin d’au moins %s px"},
    {"under %s pixels", "trop près d’au moins %s px"},
    {"%s: %s", "%s\u202f: %s"},
    {"diagonal", "diagonale"},
    {"between directions", "entre deux directions"},
    {"miss", "cas manqué"},
    {"lopsided single pixel", "pixel unique asymétrique"},
    {"first miss", "premier cas manqué"},
    {"three pixels", "trois pixels"},
    {"City block distances walk only left, right, up and down, so a cell diagonal from the edge is reached by a "
     "staircase of k + k steps where the straight line is k times 1.41 long: up to 41 % too far.",
     "Les distances de Manhattan ne vont qu’à gauche, à droite, en haut et en bas\u202f: une cellule en diagonale du "
     "contour est atteinte par un escalier de k + k pas là où la ligne droite mesure k fois 1,41, jusqu’à 41\u202f% "
     "trop loin."},
    {"Chamfer 10/14 walks every direction as straight steps plus diagonal steps, and between the two directions "
     "(worst near 22.5 degrees) that path is up to 7.7 % longer than the straight line; the half-pixel edge and the "
     "rounding to tenths add a little on a grid this small.",
     "Le chanfrein 10/14 parcourt chaque direction en pas droits et en pas en diagonale, et entre les deux "
     "directions (au pire vers 22,5 degrés) ce chemin est jusqu’à 7,7\u202f% plus long que la ligne droite\u202f; le "
     "contour à un demi-pixel et l’arrondi aux dixièmes ajoutent un peu sur une grille aussi petite."},
    {"A cell keeps one vector: the cell down and to the right of the lower object cell has two edge points at the "
     "same distance and keeps the first one it is offered, and the cell to its right, for which the other one is "
     "nearer, only sees the first through its direct neighbours.",
     "Une cellule ne garde qu’un vecteur\u202f: la cellule en bas à droite de la cellule inférieure de l’objet a "
     "deux points de contour à la même distance et garde le premier qu’on lui offre, et la cellule à sa droite, pour "
     "qui l’autre est plus proche, ne voit que le premier par ses voisins directs."},
    {"Even with diagonals every cell keeps the one vector nearest for itself: the top-left interior cell is 19.45 "
     "pixels from the middle pixel's upper edge and 19.5 from the lowest pixel's, but the cells between pass on the "
     "lowest pixel's edge point, nearer for them, so it reads 0.1 pixel too far.",
     "Même avec les diagonales, chaque cellule garde le seul vecteur le plus proche pour elle-même\u202f: la cellule "
     "intérieure en haut à gauche est à 19,45 pixels du bord supérieur du pixel du milieu et à 19,5 de celui du "
     "pixel le plus bas, mais les cellules entre les deux transmettent le point de contour du pixel le plus bas, "
     "plus proche pour elles, et elle lit donc 0,1 pixel de trop."},
    {"The pixel's seed vector points to its left edge, and the 8-point scan takes that edge cell across the edge "
     "with its signed value, so the cell up and to its left reads 0.9 pixel instead of 1.1 and the cells further "
     "left build on that, while the right side finds the true distances.",
     "Le vecteur d’amorçage du pixel pointe vers son bord gauche, et le balayage à 8 points prend cette cellule de "
     "contour de l’autre côté du contour avec sa valeur signée\u202f: la cellule en haut à sa gauche lit 0,9 pixel "
     "au lieu de 1,1, les cellules plus à gauche s’appuient sur elle, et le côté droit trouve les vraies distances."},
    {"The nearest the 4-point transform ever reads a cell too far, found on the same grid as euclidean4-miss: cell "
     "(3, 3) has two nearest edge points, 1.80 pixels away, the right edge of the lower pixel (1.5 across and 1 "
     "down) and the lower edge of the upper one (1 across and 1.5 down), but its direct neighbours hand it the lower "
     "pixel's lower edge, 2 across and 0.5 down, and it reads 2.1; with edge points half a pixel from the cells, the "
     "offsets of the case are in half pixels where a convention with the features on cell centres has whole ones.",
     "Le plus petit excès jamais lu par la transformée à 4 points pour une cellule trop loin, trouvé sur la même "
     "grille que euclidean4-miss\u202f: la cellule (3, 3) a deux points de contour les plus proches, à 1,80 pixel, "
     "le bord droit du pixel inférieur (1,5 en travers et 1 vers le bas) et le bord inférieur du pixel supérieur (1 "
     "en travers et 1,5 vers le bas), mais ses voisins directs lui transmettent le bord inférieur du pixel "
     "inférieur, à 2 en travers et 0,5 vers le bas, et elle lit 2,1\u202f; avec des points de contour à un "
     "demi-pixel des cellules, les décalages du cas sont en demi-pixels, là où une convention qui place les éléments "
     "au centre des cellules les a entiers."},
    {"The nearest the search finds the 8-point transform reading a cell too far is the three-point case that fools "
     "all eight neighbours: cell (3, 1) is 5 pixels across and 10.5 down from its nearest edge point, the upper edge "
     "of the pixel at (8, 12) (11.63 pixels), but none of its eight neighbours has that point as its nearest (those "
     "to its left and below are nearer the pixel at (1, 13), the others the one at (11, 10)), so no scan can bring "
     "it, and it reads 11.7 through the upper edge of (11, 10), 11.67 away; each point of the case is an edge of a "
     "pixel here, half a pixel off its centre.",
     "Le plus petit excès que la recherche trouve pour la transformée à 8 points lisant une cellule trop loin est le "
     "cas à trois points qui trompe les huit voisins\u202f: la cellule (3, 1) est à 5 pixels en travers et 10,5 vers "
     "le bas de son point de contour le plus proche, le bord supérieur du pixel en (8, 12) (11,63 pixels), mais "
     "aucun de ses huit voisins n’a ce point pour plus proche (ceux à sa gauche et en dessous sont plus près du "
     "pixel en (1, 13), les autres de celui en (11, 10)), si bien qu’aucun balayage ne peut le lui apporter, et elle "
     "lit 11,7 par le bord supérieur de (11, 10), à 11,67\u202f; chaque point du cas est ici un bord de pixel, à un "
     "demi-pixel de son centre."},

    // The teacher's worksheet, a page of its own, and its key (lesson/worksheet.cpp, worksheet_html.cpp,
    // tools/grid/worksheet_page.cpp); the texts of its HTML keep their tags.
    {"Which neighbour gives cell %s its finished value, and in which scan?",
     "Quel voisin donne à la cellule %s sa valeur finale, et dans quel balayage\u202f?"},
    {"Its %s neighbour %s, in the %s (step %s): %s + %s = %s.",
     "Son %s %s, pendant «\u00a0%s\u00a0» (étape %s)\u202f: %s + %s = %s."},
    {"Its %s neighbour %s, in the %s (step %s): %s + %s = %s in squared lengths.",
     "Son %s %s, pendant «\u00a0%s\u00a0» (étape %s)\u202f: %s + %s = %s en longueurs au carré."},
    {"Its %s neighbour %s, in the %s (step %s): %s - %s = %s.",
     "Son %s %s, pendant «\u00a0%s\u00a0» (étape %s)\u202f: %s - %s = %s."},
    {"Its %s neighbour %s, in the %s (step %s): %s - %s = %s in squared lengths.",
     "Son %s %s, pendant «\u00a0%s\u00a0» (étape %s)\u202f: %s - %s = %s en longueurs au carré."},
    {"In which order do the scans first change cells %s, %s and %s?",
     "Dans quel ordre les balayages changent-ils pour la première fois les cellules %s, %s et %s\u202f?"},
    {"%s (step %s, %s)", "%s (étape %s, %s)"},
    {"%s, %s, then %s.", "%s, %s, puis %s."},
    {"The exact distance from the centre of cell %s to the edge is %s pixels. By how much is the transform's value "
     "there off?",
     "La distance exacte du centre de la cellule %s au contour est de %s pixels. De combien la valeur de la "
     "transformée s’en écarte-t-elle\u202f?"},
    {"The transform gives %s (%s pixels), so it is off by %s pixel (too far).",
     "La transformée donne %s (%s pixels)\u202f: l’écart est de %s pixel (trop loin)."},
    {"The transform gives %s (%s pixels), so it is off by %s pixel (too near).",
     "La transformée donne %s (%s pixels)\u202f: l’écart est de %s pixel (trop près)."},
    {"The transform gives %s (%s pixels), so it is off by %s pixel: exact.",
     "La transformée donne %s (%s pixels)\u202f: l’écart est de %s pixel, c’est exact."},
    {"Worksheet: %s", "Fiche d’exercices\u202f: %s"},
    {"Grid %s x %s, threshold %s; %s. Name: ______________________",
     "Grille %s x %s, seuil %s\u202f; %s. Nom\u202f: ______________________"},
    {"The grid shows the map as the transform starts, just after the seeding: each edge cell holds its distance to "
     "the edge, half a pixel (5 tenths), positive inside the object (shaded) and negative outside; every other cell "
     "holds <b>max</b> inside or <b>min</b> outside, no distance yet. Distances are in tenths of a pixel.",
     "La grille montre la carte au début de la transformée, juste après l’amorçage\u202f: chaque cellule de contour "
     "contient sa distance au contour, un demi-pixel (5 dixièmes), positive à l’intérieur de l’objet (grisé) et "
     "négative à l’extérieur\u202f; toute autre cellule contient <b>max</b> à l’intérieur ou <b>min</b> à "
     "l’extérieur, pas encore de distance. Les distances sont en dixièmes de pixel."},
    {"Work the scans and write in each boxed cell the value it holds when the transform is complete.",
     "Faites les balayages et écrivez dans chaque cellule encadrée la valeur qu’elle contient quand la transformée "
     "est terminée."},
    {"Key: %s", "Corrigé\u202f: %s"},
    {"The boxed cells", "Les cellules encadrées"},
    {"Each value with the chain of cells it came through, as a sum from the edge cell it started at.",
     "Chaque valeur avec la chaîne des cellules par lesquelles elle est passée, comme une somme depuis la cellule de "
     "contour d’où elle part."},
    {"Each value with the chain of cells it came through, as a sum from the edge cell it started at (squared lengths "
     "in hundredths of a square pixel, before the square root).",
     "Chaque valeur avec la chaîne des cellules par lesquelles elle est passée, comme une somme depuis la cellule de "
     "contour d’où elle part (longueurs au carré en centièmes de pixel carré, avant la racine carrée)."},
    {"Cell", "Cellule"},
    {"Value", "Valeur"},
    {"Chain", "Chaîne"},
    {"Answers", "Réponses"},

    // "Questions" is the same word in French.
    {"The boxed cells: above, and framed in the finished map below.",
     "Les cellules encadrées\u202f: ci-dessus, et encadrées dans la carte finale ci-dessous."},
    {"The finished map", "La carte finale"},
    {"a grid made from seed %s (%s)", "une grille tirée de la graine %s (%s)"},
    {"easy", "facile"},
    {"medium", "moyen"},
    {"hard", "difficile"},
    {"Seed %s, level %s. The transform takes %s steps.", "Graine %s, niveau %s. La transformée prend %s étapes."},
    {"Seed %s, level %s; %s. The transform takes %s steps.",
     "Graine %s, niveau %s\u202f; %s. La transformée prend %s étapes."},
    {"the grid is %s x %s; a worksheet prints grids of at most %s cells a side",
     "la grille fait %s x %s\u202f; une fiche d’exercices imprime des grilles d’au plus %s cellules de côté"},
    {"the grid has no cell whose value comes from an edge, so there is nothing to work out (give it an object, or "
     "another --seed or --level)",
     "la grille n’a aucune cellule dont la valeur vient d’un contour\u202f: il n’y a rien à calculer (donnez-lui un "
     "objet, ou une autre valeur de --seed ou de --level)"},

    // The words at the ends of the error layer's colour scale, drawn into its
    // picture (view/error_raster.h, web/core/error_api.cpp): short, they sit
    // in 60 pixels beside the scale.
    {"too near", "trop près"},
    {"too far", "trop loin"},
    {"A nearer", "A plus près"},
    {"A farther", "A plus loin"},

    // A lesson sequence's faults and the teacher's desk's refusals, shown in its page (lesson/lesson_sequence.cpp,
    // web/core/teacher_api.cpp); title, text, state and the options are the file's own words.
    {"line %s: ", "ligne %s\u202f: "},
    {"the state has an unclosed double quote", "l’état a un guillemet double non fermé"},
    {"the state has an unclosed single quote", "l’état a un guillemet simple non fermé"},
    {"the entry has no %s (each entry needs a title, a text and a state)",
     "il manque à l’entrée son champ %s (chaque entrée demande les champs title, text et state)"},
    {"the state is empty (write the options that set it, such as --mode step --steps 40)",
     "l’état est vide (écrivez les options qui le fixent, comme --mode step --steps 40)"},
    {"a sequence holds at most %s entries", "une séquence contient au plus %s entrées"},
    {"a control character; a sequence is plain text", "un caractère de contrôle\u202f; une séquence est du texte brut"},
    {"a line that starts with a space goes on a field above it, and there is none",
     "une ligne qui commence par une espace continue un champ au-dessus d’elle, et il n’y en a aucun"},
    {"the field is longer than %s characters", "le champ dépasse %s caractères"},
    {"expected 'title:', 'text:' or 'state:' at the start of the line",
     "une ligne doit commencer par title, text ou state, suivi d’un deux-points"},
    {"a second %s in one entry (a blank line ends an entry)",
     "un deuxième champ %s dans une même entrée (une ligne vide termine une entrée)"},
    {"the %s is empty", "le champ %s est vide"},
    {"the sequence has no entries", "la séquence n’a aucune entrée"},
    {"%s: the page cannot open a file a state names; draw or load the grid in Explore and add that state",
     "%s\u202f: la page ne peut pas ouvrir un fichier que nomme un état\u202f; dessinez ou chargez la grille dans "
     "Explorer, puis ajoutez cet état"},
    {"%s: the breakpoint stops the steps of a demo; use --mode step or animated",
     "%s\u202f: le point d’arrêt arrête les étapes d’une démonstration\u202f; utilisez --mode step ou animated"},
    {"a worksheet needs a level, a transform, an input, a threshold of 0 to 255, a grid of at least 3 cells a side "
     "and a seed of at most 2147483647",
     "une fiche d’exercices demande un niveau, une transformée, une entrée, un seuil de 0 à 255, une grille d’au "
     "moins 3 cellules de côté et une graine d’au plus 2147483647"},

    // A state's options refused, as the teacher's page tells them (tools/grid/grid_options.cpp,
    // sequence_state.cpp, lesson_report.cpp); the options and their keywords are the tool's own words.
    // " or " joins the last two keywords of a list.
    {" or ", " ou "},
    {"expected N or WxH with each side %s to %s", "attendu N ou LxH, chaque côté de %s à %s"},
    {"expected N or WxH pixels with each side %s to %s", "attendu N ou LxH pixels, chaque côté de %s à %s"},
    {"expected %s (or 0 to %s)", "attendu %s (ou de 0 à %s)"},
    {"expected an integer (from 0 to 2147483647, or any with --grey)",
     "attendu un entier (de 0 à 2147483647, ou quelconque avec --grey)"},
    {"expected a count from 0 to 2147483647 or 'all'", "attendu un nombre de 0 à 2147483647 ou «\u00a0all\u00a0»"},
    {"expected a cell as X,Y (column, row from 0)",
     "attendu une cellule sous la forme X,Y (colonne, ligne, à partir de 0)"},
    {"expected an integer from 0 to 2147483647", "attendu un entier de 0 à 2147483647"},
    {"%s: takes no value", "%s\u202f: ne prend pas de valeur"},
    {"unexpected argument %s (options start with --; try --help)",
     "argument inattendu %s (les options commencent par --\u202f; essayez --help)"},
    {"unknown option %s (try --help)", "option inconnue %s (essayez --help)"},
    {"%s: missing value", "%s\u202f: valeur manquante"},
    {"%s: %s, got %s", "%s\u202f: %s, reçu %s"},
    {"--threshold: %s unless --grey is given, got %s", "--threshold\u202f: %s sauf avec --grey, reçu %s"},
    {"%s cannot be part of a state (a state sets the grid, the transform and the step)",
     "%s ne peut pas faire partie d’un état (un état fixe la grille, la transformée et l’étape)"},
    {"%s: the cell is outside the %s x %s grid (columns 0 to %s, rows 0 to %s)",
     "%s\u202f: la cellule est hors de la grille %s x %s (colonnes de 0 à %s, lignes de 0 à %s)"},
    {"%s: the breakpoint never hits between step %s and the end (step %s)",
     "%s\u202f: le point d’arrêt n’est jamais atteint entre l’étape %s et la fin (étape %s)"},
    // A chamfer mask of the learner's own, and the mended 8-point rule (lesson/chamfer_mask.cpp,
    // cell_story.cpp, pseudocode.cpp, worksheet_html.cpp); "%s" of a mask is its weights, "3,4".
    {"City block", "Manhattan (city block)"},
    {"Chessboard", "Échiquier"},
    {"Balanced real 3 x 3 (1, 1.351)", "3 x 3 réel équilibré (1\u202f; 1,351)"},
    {"%s, %s and %s", "%s, %s et %s"},
    {"%s direct step", "%s pas direct"},
    {"%s direct steps", "%s pas directs"},
    {"%s diagonal step", "%s pas en diagonale"},
    {"%s diagonal steps", "%s pas en diagonale"},
    {"%s knight's move", "%s saut de cavalier"},
    {"%s knight's moves", "%s sauts de cavalier"},
    {"one-left-two-up", "voisin cavalier (1 à gauche, 2 en haut)"},
    {"one-right-two-up", "voisin cavalier (1 à droite, 2 en haut)"},
    {"two-left-one-up", "voisin cavalier (2 à gauche, 1 en haut)"},
    {"two-right-one-up", "voisin cavalier (2 à droite, 1 en haut)"},
    {"two-left-one-down", "voisin cavalier (2 à gauche, 1 en bas)"},
    {"two-right-one-down", "voisin cavalier (2 à droite, 1 en bas)"},
    {"one-left-two-down", "voisin cavalier (1 à gauche, 2 en bas)"},
    {"one-right-two-down", "voisin cavalier (1 à droite, 2 en bas)"},
    {", mask %s", ", masque %s"},
    {", mended", ", corrigée"},
    {"%s half steps, that is %s", "%s demi-pas, soit %s"},
    {"a direct step adds %s, a diagonal one %s and a knight's move %s",
     "un pas direct ajoute %s, un pas en diagonale %s et un saut de cavalier %s"},
    {"a direct step adds %s and a diagonal one %s", "un pas direct ajoute %s et un pas en diagonale %s"},
    {"Values are in the %s mask's half steps: an edge cell holds %s, %s; %s make a pixel.",
     "Les valeurs sont en demi-pas du masque %s\u202f: une cellule de contour vaut %s, %s\u202f; %s font un pixel."},
    {"The grid shows the map as the transform starts, just after the seeding: each edge cell holds its distance to "
     "the edge, half a direct step, positive inside the object (shaded) and negative outside; every other cell "
     "holds <b>max</b> inside or <b>min</b> outside, no distance yet.",
     "La grille montre la carte au début de la transformée, juste après l’amorçage\u202f: chaque cellule de contour "
     "contient sa distance au contour, un demi-pas direct, positive à l’intérieur de l’objet (grisé) et négative à "
     "l’extérieur\u202f; toute autre cellule contient <b>max</b> à l’intérieur ou <b>min</b> à l’extérieur, pas "
     "encore de distance."},
    {"seed: a cell beside the edge \u2190 \u00b1%s, any other \u2190 \u00b1max",
     "amorçage\u202f: une cellule au bord du contour \u2190 \u00b1%s, toute autre \u2190 \u00b1max"},
    {"  d \u2190 nearest zero of d, left \u00b1 %s, up \u00b1 %s, up-left \u00b1 %s, up-right \u00b1 %s, the four "
     "knight's moves above \u00b1 %s",
     "  d \u2190 le plus proche de zéro parmi d, gauche \u00b1 %s, haut \u00b1 %s, haut-gauche \u00b1 %s, "
     "haut-droite \u00b1 %s, les quatre sauts de cavalier du dessus \u00b1 %s"},
    {"  d \u2190 nearest zero of d, left \u00b1 %s, up \u00b1 %s, up-left \u00b1 %s, up-right \u00b1 %s",
     "  d \u2190 le plus proche de zéro parmi d, gauche \u00b1 %s, haut \u00b1 %s, haut-gauche \u00b1 %s, "
     "haut-droite \u00b1 %s"},
    {"  d \u2190 nearest zero of d, right \u00b1 %s, down \u00b1 %s, down-right \u00b1 %s, down-left \u00b1 %s, the "
     "four knight's moves below \u00b1 %s",
     "  d \u2190 le plus proche de zéro parmi d, droite \u00b1 %s, bas \u00b1 %s, bas-droite \u00b1 %s, "
     "bas-gauche \u00b1 %s, les quatre sauts de cavalier du dessous \u00b1 %s"},
    {"  d \u2190 nearest zero of d, right \u00b1 %s, down \u00b1 %s, down-right \u00b1 %s, down-left \u00b1 %s",
     "  d \u2190 le plus proche de zéro parmi d, droite \u00b1 %s, bas \u00b1 %s, bas-droite \u00b1 %s, "
     "bas-gauche \u00b1 %s"},
    {"border: ring cell \u2190 inner neighbour \u2212 %s, corner \u2212 %s",
     "bordure\u202f: cellule de l’anneau \u2190 voisin intérieur \u2212 %s, coin \u2212 %s"},
    {"; a diagonal neighbour across the edge offers its magnitude with the cell's sign",
     "\u202f; un voisin en diagonale de l’autre côté du contour offre sa valeur absolue avec le signe de la cellule"},
    {"Seeding: a cell beside the edge takes \u00b1%s, half a direct step in the mask's half steps; every other cell "
     "takes \u00b1max, not reached yet.",
     "Amorçage\u202f: une cellule au bord du contour prend \u00b1%s, un demi-pas direct, en demi-pas du "
     "masque\u202f; toute autre cellule prend \u00b1max, pas encore atteinte."},
    {"Border: the outer ring takes its inner neighbour's value \u2212 %s.",
     "Bordure\u202f: l’anneau extérieur prend la valeur de son voisin intérieur \u2212 %s."},
    {"%s: %s (squared length), vector %s, from the %s neighbour, %s, its magnitude from across the edge",
     "%s\u202f: %s (longueur au carré), vecteur %s, du %s, %s, sa valeur absolue prise de l’autre côté du contour"},
    {"%s: %s, from the %s neighbour, %s, its magnitude from across the edge",
     "%s\u202f: %s, du %s, %s, sa valeur absolue prise de l’autre côté du contour"},
};
} // namespace

// Hands out the table itself, not a copy; language.cpp builds its index from it once, so the order
// of entries does not affect a lookup unless a text stands twice. A text has one French wording
// wherever it is used: "left" is "voisin de gauche" everywhere, so another sense needs another
// English text. Some entries fit only together: "upper-left" brings its noun along, so that "from
// the %s neighbour", written "du %s", becomes "du voisin en haut à gauche". Whoever changes one of
// these has to read the sentences it is put into.
const TextPair* FrenchTable(std::size_t& count)
{
    // Counted from the array's type at compile time, so an entry can be added or removed with no
    // number to keep in step. It has to be done here, where the array is visible: the returned
    // pointer no longer carries the length. Whatever `count` held before is overwritten.
    count = std::size(French);
    // The array becomes a pointer to its first entry. It has static storage, so the pointer and
    // the texts it leads to stay valid for the whole run; the index in language.cpp relies on
    // that, as its keys and results point straight at these texts. The caller must not release it.
    return French;
}
