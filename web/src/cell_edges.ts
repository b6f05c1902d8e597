// The cells' frames over a view, looked up in the edges the core gives
// (dervanel_cell_edge through Lessons.cellEdges): the pixels of a frame are
// the ones the pointer finds in its cell, so the page does no geometry of its
// own.
import type { CellEdges } from './generated/core.js';

export type { CellEdges };

export interface CellBox {
    left: number;
    top: number;
    width: number;
    height: number;
}

// Cell (x, y)'s frame in the view's pixels; a cell of a grid with more cells
// than pixels may have none (a width or height of 0).
export function cellBox(edges: CellEdges, x: number, y: number): CellBox {
    const left = edges.columns[x], top = edges.rows[y];
    return { left, top, width: edges.columns[x + 1] - left, height: edges.rows[y + 1] - top };
}

// A pixel the pointer finds in cell (x, y), near its middle.
export function cellCentre(edges: CellEdges, x: number, y: number): { x: number; y: number } {
    const b = cellBox(edges, x, y);
    return { x: b.left + Math.floor(Math.max(0, b.width - 1) / 2), y: b.top + Math.floor(Math.max(0, b.height - 1) / 2) };
}
