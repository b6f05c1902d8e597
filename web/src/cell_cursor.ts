// The keyboard's way to a cell of the view: the arrows move a cursor over the
// grid, Enter inspects the cell under it.

export interface Cell {
    x: number;
    y: number;
}

export type CursorKey = 'left' | 'right' | 'up' | 'down' | 'inspect';

const Keys: Record<string, CursorKey> = {
    ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Enter: 'inspect',
};

// What a key does to the cursor of the focused view, or null: only while the
// pointer tool inspects, and keys with Ctrl, Alt or Meta belong to the browser.
export function cursorKey(key: string, inspecting: boolean, withModifier = false): CursorKey | null {
    if (!inspecting || withModifier) return null;
    return Keys[key] ?? null;
}

// The cell nearest `cell` on the grid: a grid made smaller leaves a cursor beyond it.
export function keepOnGrid(cell: Cell, grid: { width: number; height: number }): Cell {
    return {
        x: Math.min(grid.width - 1, Math.max(0, cell.x)),
        y: Math.min(grid.height - 1, Math.max(0, cell.y)),
    };
}

// The cursor one cell on, kept on the grid.
export function moveCursor(from: Cell, key: Exclude<CursorKey, 'inspect'>, grid: { width: number; height: number }): Cell {
    const [dx, dy] = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] }[key];
    return keepOnGrid({ x: from.x + dx, y: from.y + dy }, grid);
}
