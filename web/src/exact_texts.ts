// The page's words about its own transforms (the exact distance pass by pass,
// the mended 8-point rule) and the nearest-edge layer, in the page's
// language (i18n/).
import { t } from './i18n/language';

export const exactTexts = {
    // The transform choice's entries beyond the window's four.
    get exactChoice() { return t('exact.exactChoice'); },
    get mendedChoice() { return t('exact.mendedChoice'); },
    // A candidate the mended rule built on a neighbour across the edge.
    get acrossEdge() { return t('exact.acrossEdge'); },
    // A transform's own figures under its panel side by side (the mended rule's beside the defined one's).
    panelFigures: (transform: string) => t('exact.panelFigures', { transform }),
    get groupLegend() { return t('exact.groupLegend'); },
    get nearestToggle() { return t('exact.nearestToggle'); },
    get nearestKey() { return t('exact.nearestKey'); },
    missedSentence: (n: number) => t(n === 1 ? 'exact.missedOne' : 'exact.missedMany', { count: n }),
    arrowSentence: (x: number, y: number, exact: string, own: string | null) =>
        own === null ? t('exact.arrowNone', { x, y, exact })
            : own === exact ? t('exact.arrowSame', { x, y, exact })
                : t('exact.arrowOther', { x, y, exact, own }),
    get nearestUnfinished() { return t('exact.nearestUnfinished'); },
    get nearestTooBig() { return t('exact.nearestTooBig'); },
    get nearestOfExact() { return t('exact.nearestOfExact'); },
    get noErrorLayer() { return t('exact.noErrorLayer'); },
    get exactTooBig() { return t('exact.exactTooBig'); },
    outsideTimeline: (step: number, end: number) => t('exact.outsideTimeline', { step, end }),
    get noBreakpoints() { return t('exact.noBreakpoints'); },
    get noStories() { return t('exact.noStories'); },
    // The status line while the exact transform is shown.
    status: (pass: number, line: number) =>
        pass === 0 ? t('exact.statusColumns', { line }) : pass === 1 ? t('exact.statusRows', { line }) : t('exact.statusDone'),
    get inspectorHeading() { return t('exact.inspectorHeading'); },
    get atReset() { return t('exact.atReset'); },
    columnIntro: (x: number) => t('exact.columnIntro', { x }),
    columnCaption: (x: number) => t('exact.columnCaption', { x }),
    get columnHead() { return [t('exact.columnRow'), t('exact.columnCells'), t('exact.columnGap')]; },
    get none() { return t('exact.none'); },
    rowIntro: (y: number, pieces: number) => t(pieces === 1 ? 'exact.rowIntroOne' : 'exact.rowIntroMany', { y, pieces }),
    rowFigure: (y: number) => t('exact.rowFigure', { y }),
    someParabolas: (drawn: number, all: number) => t('exact.someParabolas', { drawn, all }),
    get noParabolas() { return t('exact.noParabolas'); },
    envelopePiece: (from: number, column: string) => t('exact.envelopePiece', { from, column }),
};
