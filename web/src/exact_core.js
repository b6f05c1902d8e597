// The core's own transforms and the nearest-edge layer (web/core/exact_api.h)
// with JavaScript values, over a core that loadCore gave. Types in exact_core.d.ts.

// What a cell holds before the first pass reaches it, and where its column has no edge point.
export const ExactNotReached = 2147483647;
export const ExactNone = -2147483648;

export function exactCore(core) {
    const c = core.c;
    const ints = (pointer, count) => Array.from(new Int32Array(c.memory.buffer, pointer, count));
    const copy = (pointer, bytes) => (pointer === 0 ? null : new Uint8ClampedArray(c.memory.buffer.slice(pointer, pointer + bytes)));
    const point = (x, y) => (x < 0 ? null : { x, y });
    return {
        setMended: (on) => c.dervanel_mended_set(on ? 1 : 0) !== 0,
        mended: () => c.dervanel_mended() !== 0,
        open: (steps) => c.dervanel_exact_open(steps),
        close: () => c.dervanel_exact_close(),
        position: () => c.dervanel_exact_position(),
        end: () => c.dervanel_exact_end(),
        go: (step) => c.dervanel_exact_go(step) !== 0,
        value: (x, y) => c.dervanel_exact_value(x, y),
        // The work of the step that led to the position, or null.
        step() {
            const pointer = c.dervanel_exact_step();
            if (pointer === 0) return null;
            const [kind, line] = ints(pointer, 2);
            if (kind === 1) {
                const [, , n, g] = ints(pointer, 4);
                const all = ints(pointer, 4 + n + g);
                return { kind: 'column', column: line, cells: all.slice(4, 4 + n), gap: all.slice(4 + n) };
            }
            const [, , p, e, q] = ints(pointer, 5);
            const all = ints(pointer, 5 + 2 * p + 2 * e + p * q + q);
            let at = 5;
            const parabolas = [];
            for (let i = 0; i < p; ++i, at += 2) parabolas.push({ column: all[at], height: all[at + 1], values: [] });
            const envelope = [];
            for (let i = 0; i < e; ++i, at += 2) envelope.push({ fromCell: all[at], column: all[at + 1] });
            for (const parabola of parabolas) {
                parabola.values = all.slice(at, at + q);
                at += q;
            }
            return { kind: 'row', row: line, places: q, parabolas, envelope, lowest: all.slice(at, at + q) };
        },
        next: () => ({ pass: c.dervanel_exact_next(0), line: c.dervanel_exact_next(1) }),
        render: (width, height) => copy(c.dervanel_exact_render(width, height), 4 * width * height),
        nearestMeasure: () => c.dervanel_nearest_measure(),
        nearestMissed: () => c.dervanel_nearest_missed(),
        nearestCell(x, y) {
            const pointer = c.dervanel_nearest_cell(x, y);
            if (pointer === 0) return null;
            const [ex, ey, tx, ty, missed] = ints(pointer, 5);
            return { exact: point(ex, ey), own: point(tx, ty), missed: missed === 1 };
        },
        nearestRender(width, height, arrowX, arrowY) {
            const rows = height + c.dervanel_error_legend_height();
            return copy(c.dervanel_nearest_render(width, height, arrowX, arrowY), 4 * width * rows);
        },
    };
}
