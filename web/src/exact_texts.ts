// The page's words about its own transforms (the exact distance pass by pass,
// the mended 8-point rule) and the nearest-edge layer, in one place.
export const exactTexts = {
    // The transform choice's entries beyond the window's four.
    exactChoice: 'Exact (pass by pass)',
    mendedChoice: 'Euclidean 8-point, mended',
    // A candidate the mended rule built on a neighbour across the edge.
    acrossEdge: "across the edge: its magnitude, with the cell's sign",
    // A transform's own figures under its panel side by side (the mended rule's beside the defined one's).
    panelFigures: (transform: string) => `${transform}: error figures of the interior`,
    groupLegend: 'Nearest edge and the exact transform',
    nearestToggle: 'Nearest edge point',
    nearestKey: 'Cells coloured by their nearest edge point, black dots on the edge points; crossed: the cells whose ' +
        'transform point is not the nearest. With a cell inspected, a black arrow goes to its nearest point and a ' +
        'white one to the transform\'s own, where that is another.',
    missedSentence: (n: number) => `${n} cell${n === 1 ? '' : 's'} whose own point is not the nearest`,
    arrowSentence: (x: number, y: number, exact: string, own: string | null) =>
        `Cell (${x}, ${y}): nearest edge point (${exact})` +
        (own === null ? ', the transform has no point of its own.' : own === exact ? ', the transform\'s own as well.' : `; the transform's own is (${own}).`),
    nearestUnfinished: 'The nearest-edge layer needs the finished transform: run it to the end first.',
    nearestTooBig: 'The nearest-edge layer cannot be shown: the exact distance of a grid this big does not fit in memory.',
    nearestOfExact: 'The nearest-edge layer tells of a transform\'s own points: choose one of the transforms that propagate.',
    noErrorLayer: 'The exact transform is the exact distance: its error is nought in every cell.',
    exactTooBig: 'The exact distance of a grid this big does not fit in memory.',
    outsideTimeline: (step: number, end: number) => `Step ${step} is outside the timeline: it runs from 0 to ${end}.`,
    noBreakpoints: 'The exact transform has no breakpoints: each of its steps works a whole column or row.',
    noStories: 'The exact transform has no cell stories: the work of each step is shown beside the view.',
    // The status line while the exact transform is shown.
    status: (pass: number, line: number) =>
        pass === 0 ? `Exact distance, first pass, down the columns: next, column ${line}.`
            : pass === 1 ? `Exact distance, second pass, along the rows: next, row ${line}.`
                : 'Exact distance complete: every cell holds its distance to the nearest edge point.',
    inspectorHeading: 'The exact transform\'s last step',
    atReset: 'Step 0: the grid is split at the threshold. Each step of the first pass works one column, each step of the second one row.',
    columnIntro: (x: number) => `Column ${x}: the distance down it from each cell to the nearest edge point on the column, ` +
        'in tenths of a pixel (the first pass looks along its own column only).',
    columnCaption: (x: number) => `Column ${x}, down the column`,
    columnHead: ['Row', 'Cells\' column', 'Gap to its right'],
    none: 'none',
    rowIntro: (y: number, pieces: number) => `Row ${y}: one parabola for every half-pixel column with an edge point ` +
        `(its height the distance down that column, squared); their lower envelope, ${pieces} piece${pieces === 1 ? '' : 's'}, ` +
        'is the squared exact distance along the row.',
    rowFigure: (y: number) => `Parabolas of row ${y} and their lower envelope`,
    someParabolas: (drawn: number, all: number) => ` (the ${drawn} of the envelope's pieces drawn, of ${all})`,
    noParabolas: 'No column has an edge point: the row has no distance.',
    envelopePiece: (from: number, column: string) => `from cell ${from}: the parabola of column ${column}`,
};
