// The core's error API (web/core/error_api.h) with JavaScript values, over a
// core that loadCore gave. Types in error_core.d.ts.
import { Field } from './dervanel_core.js';

import { Figure, Measured } from './generated/binding.js';
export { Figure, Measured };

// A cell without an edge point, or without a value yet.
export const NoValue = -2147483648;

export function errorCore(core) {
    const c = core.c;
    const copy = (pointer, length) => (pointer === 0 ? null : new Uint8ClampedArray(c.memory.buffer.slice(pointer, pointer + length)));
    return {
        measure: () => c.dervanel_error_measure(),
        figures() {
            return Object.fromEntries(Object.entries(Figure).map(([name, id]) => [name, c.dervanel_error_figure(id)]));
        },
        figure: (id) => c.dervanel_error_figure(id),
        // Region 0: the whole grid, 1: the interior, 2: the border ring.
        regionFigures(region) {
            return Object.fromEntries(Object.entries(Figure).map(([name, id]) => [name, c.dervanel_error_region_figure(region, id)]));
        },
        ringWhy: () => core.text(c.dervanel_ring_error_why()),
        exactCell: (x, y) => c.dervanel_exact_cell(x, y),
        errorCell: (x, y) => c.dervanel_error_cell(x, y),
        legendHeight: () => c.dervanel_error_legend_height(),
        render(width, height) {
            const rows = height + c.dervanel_error_legend_height();
            return copy(c.dervanel_error_render(width, height), 4 * width * rows);
        },
        // The distances so far in tenths, one Int32 a cell.
        tenths() {
            const cells = core.get(Field.GridWidth) * core.get(Field.GridHeight);
            const pointer = c.dervanel_distance_tenths();
            return new Int32Array(c.memory.buffer.slice(pointer, pointer + 4 * cells));
        },
        difference(firstTenths, width, height) {
            const pointer = core.copyIn(firstTenths);
            if (pointer === 0 && firstTenths.length > 0) return null;
            const rows = height + c.dervanel_error_legend_height();
            return copy(c.dervanel_difference_render(pointer, width, height), 4 * width * rows);
        },
        // The grid's grey levels, copied.
        greyLevels() {
            const cells = core.get(Field.GridWidth) * core.get(Field.GridHeight);
            const pointer = c.dervanel_grey_levels();
            return new Int32Array(c.memory.buffer.slice(pointer, pointer + 4 * cells));
        },
        follow: (transform, stage, scanX, scanY, steps) => c.dervanel_follow(transform, stage, scanX, scanY, steps),
        readLab(text) {
            const bytes = new TextEncoder().encode(text + '\0');
            const pointer = core.copyIn(bytes);
            return pointer === 0 ? 0 : c.dervanel_lab_read(pointer);
        },
        labText: (index, field) => core.text(c.dervanel_lab_text(index, field)),
        loadLab: (index) => c.dervanel_lab_load(index) !== 0,
    };
}

// The error API's functions that work on any demo (dervanel_demo_* in
// web/core/error_api.h), for a demo that core.newDemo() gave: as errorCore's.
export function demoErrors(demo) {
    const core = demo.core;
    const c = core.c;
    return {
        legendHeight: () => c.dervanel_error_legend_height(),
        tenths() {
            const cells = demo.get(Field.GridWidth) * demo.get(Field.GridHeight);
            const pointer = c.dervanel_demo_distance_tenths(demo.handle);
            return new Int32Array(c.memory.buffer.slice(pointer, pointer + 4 * cells));
        },
        difference(firstTenths, width, height) {
            const pointer = core.copyIn(firstTenths);
            if (pointer === 0 && firstTenths.length > 0) return null;
            const rows = height + c.dervanel_error_legend_height();
            const rgba = c.dervanel_demo_difference_render(demo.handle, pointer, width, height);
            return rgba === 0 ? null : new Uint8ClampedArray(c.memory.buffer.slice(rgba, rgba + 4 * width * rows));
        },
        follow: (transform, stage, scanX, scanY, steps) =>
            c.dervanel_demo_follow(demo.handle, transform, stage, scanX, scanY, steps),
        // A measure of the demo's own, kept apart from the page's.
        measure: () => c.dervanel_demo_error_measure(demo.handle),
        regionFigures(region) {
            return Object.fromEntries(Object.entries(Figure).map(([name, id]) => [name, c.dervanel_demo_error_figure(region, id)]));
        },
    };
}
