// Every element the page's TypeScript finds by its id, each id declared once,
// with where the element stands: in index.html, or in the module that builds
// it when its screen first opens. A lookup of an id not declared here does not
// compile, one the document lacks throws an error that names it, and the
// page's entry checks index.html's at once, so a missing element shows at
// start-up and not as a null later. This module imports nothing (its test
// loads it alone).

// In index.html.
export const PageIds = [
    'add-state', 'break-at', 'break-change', 'candidates', 'compare', 'copy-link', 'copy-status',
    'demo-button', 'demo-group', 'difference', 'difference-a', 'difference-b', 'difference-caption',
    'difference-view', 'distance-key', 'erase', 'error-figures', 'error-figures-body', 'error-figures-head',
    'error-legend', 'exact-column', 'exact-envelope', 'exact-group-legend', 'exact-heading', 'exact-intro',
    'exact-row', 'exact-row-caption', 'exact-row-figure', 'exact-side', 'explore', 'guide', 'home',
    'home-picture', 'input', 'inspect', 'inspector', 'inspector-close', 'inspector-flag', 'inspector-sum',
    'inspector-title', 'key-high', 'key-low', 'key-ramp', 'key-units', 'key-zero', 'lab', 'lab-why',
    'language', 'layer', 'learn', 'link-message', 'mark-mismatches', 'message', 'mismatch-count', 'mode',
    'nearest-cell', 'nearest-count', 'nearest-key', 'nearest-layer', 'nearest-layer-label', 'note', 'overlay',
    'panels', 'picture', 'position', 'predict', 'predict-question', 'predict-value', 'predict-verdict',
    'print-worksheet', 'projector', 'pseudocode-lines', 'reveal', 'reveal-table', 'ring-why', 'save',
    'sequence', 'site-header', 'size', 'size-caption', 'size-value', 'speed', 'speed-caption', 'speed-value',
    'status', 'step-back', 'step-forward', 'story', 'teacher-note', 'threshold', 'threshold-caption',
    'threshold-value', 'timeline', 'timeline-step', 'to-last-step', 'to-pass-end', 'to-row-end',
    'to-stage-end', 'transform', 'transform-group', 'view', 'view-box', 'worksheet', 'worst-cell',
    'worst-cell-text', 'worst-mark',
] as const;

// Built by a screen's module when the screen first opens: the module's name
// (under src/) and the ids it gives.
export const ScreenIds = {
    'sequence/lesson_screen': [
        'lesson-copy-link', 'lesson-draft', 'lesson-draft-note', 'lesson-link-draft', 'lesson-message',
        'lesson-next', 'lesson-play-draft', 'lesson-player', 'lesson-position', 'lesson-present',
        'lesson-previous', 'lesson-save', 'lesson-save-draft', 'lesson-sentence', 'lesson-share-note',
        'lesson-status', 'lesson-title', 'lesson-view',
    ],
    'worksheet/worksheet_screen': [
        'worksheet-form', 'worksheet-grid', 'worksheet-level', 'worksheet-message', 'worksheet-open',
        'worksheet-preview', 'worksheet-print', 'worksheet-save', 'worksheet-seed', 'worksheet-size',
        'worksheet-transform',
    ],
} as const;

// The canvases of the transforms side by side, one a transform, which
// error_page.ts builds.
export type PanelId = `panel-${number}` | `panel-figures-${number}`;
export function panelId(transform: number): PanelId {
    return `panel-${transform}`;
}
// The table of a panel's own error figures, below its canvas.
export function panelFiguresId(transform: number): PanelId {
    return `panel-figures-${transform}`;
}

export type PageId = (typeof PageIds)[number];
export type ScreenId = (typeof ScreenIds)[keyof typeof ScreenIds][number];
export type ElementId = PageId | ScreenId | PanelId;

// The element of id `id`; throws, naming it, when the document has none.
export function pageElement<T extends HTMLElement = HTMLElement>(id: ElementId): T {
    const found = document.getElementById(id);
    if (!found) throw new Error(`The page has no element with the id "${id}".`);
    return found as T;
}

// Throws, naming them, when the document lacks any of index.html's elements.
export function checkPageElements(): void {
    const missing = PageIds.filter((id) => !document.getElementById(id));
    if (missing.length) throw new Error(`The page has no element with the id ${missing.map((id) => `"${id}"`).join(', ')}.`);
}
