// Loads the engine's WebAssembly core (web/core/dervanel_core.h) and gives its
// C API names and JavaScript values: strings, arrays and booleans in and out,
// nothing decided here. Types in dervanel_core.d.ts.

// The numbers both sides read come from the core's description (web/core/binding.txt).
import { Field, DemoPhase, DemoEvent, DemoEffect, LabelList, PnmResult, Limit, Language } from './generated/binding.js';
export { Field, DemoPhase, DemoEvent, DemoEffect, LabelList, PnmResult, Limit, Language };

// The core runs no program and opens no file; a write only ever reports a
// failed check of libc++ on its way to proc_exit.
function wasiImports(memory) {
    const decoder = new TextDecoder();
    return {
        fd_close: () => 0,
        fd_seek: () => 70, // ESPIPE
        fd_write: (fd, iovs, count, written) => {
            const view = new DataView(memory().buffer);
            let text = '';
            let total = 0;
            for (let i = 0; i < count; ++i) {
                const start = view.getUint32(iovs + 8 * i, true);
                const length = view.getUint32(iovs + 8 * i + 4, true);
                text += decoder.decode(new Uint8Array(memory().buffer, start, length));
                total += length;
            }
            view.setUint32(written, total, true);
            console.error(text);
            return 0;
        },
        proc_exit: (code) => {
            throw new Error(`the core stopped (exit status ${code})`);
        },
    };
}

// `source`: the module's bytes, a fetch of it, or the module compiled. The
// instance's own demo is the core's; core.newDemo() gives more in the same
// instance.
export async function loadCore(source) {
    let instance;
    const imports = { wasi_snapshot_preview1: wasiImports(() => instance.exports.memory) };
    const resolved = await source;
    if (resolved instanceof WebAssembly.Module) {
        instance = await WebAssembly.instantiate(resolved, imports);
    } else if (typeof Response !== 'undefined' && resolved instanceof Response) {
        ({ instance } = await WebAssembly.instantiateStreaming(resolved, imports));
    } else {
        ({ instance } = await WebAssembly.instantiate(resolved, imports));
    }
    instance.exports._initialize();
    return new Core(instance.exports);
}

// The view's RGBA bytes that a render left at `pointer`, copied (into `into`
// when given); null for no picture.
function viewPixels(c, pointer, width, height, into) {
    if (pointer === 0) return null;
    const bytes = 4 * width * height;
    if (!into) return new Uint8ClampedArray(c.memory.buffer.slice(pointer, pointer + bytes));
    into.set(new Uint8ClampedArray(c.memory.buffer, pointer, bytes));
    return into;
}

class Core {
    constructor(exports) {
        this.c = exports;
        this.decoder = new TextDecoder();
    }

    bytes() {
        return new Uint8Array(this.c.memory.buffer);
    }

    text(pointer) {
        if (pointer === 0) return null;
        const bytes = this.bytes();
        let end = pointer;
        while (bytes[end] !== 0) ++end;
        return this.decoder.decode(bytes.subarray(pointer, end));
    }

    start() { this.c.dervanel_start(); }
    set(field, value) { return this.c.dervanel_set(field, value) !== 0; }
    get(field) { return this.c.dervanel_get(field); }
    reset() { this.c.dervanel_reset(); }
    step() { this.c.dervanel_step(); }
    complete() { this.c.dervanel_complete(); }
    finishPaint() { return this.c.dervanel_finish_paint() !== 0; }
    control(event) { return this.c.dervanel_control(event); }
    controlMoved(position, end) { this.c.dervanel_control_moved(position, end); }
    controlNext(phase, event, mode) {
        return {
            phase: this.c.dervanel_control_next(phase, event, mode),
            effect: this.c.dervanel_control_effect(phase, event, mode),
        };
    }
    controlAfterMove(position, end, mode) { return this.c.dervanel_control_after_move(position, end, mode); }
    controlButton(phase) { return this.c.dervanel_control_button(phase); }
    controlEnabled(phase) { return this.c.dervanel_control_enabled(phase) !== 0; }

    render(width, height, into) {
        return viewPixels(this.c, this.c.dervanel_render(width, height), width, height, into);
    }

    renderProjector(width, height, into) {
        const pointer = this.c.dervanel_render_projector(width, height);
        if (pointer === 0) return null;
        const bytes = 4 * width * height;
        if (!into) return new Uint8ClampedArray(this.c.memory.buffer.slice(pointer, pointer + bytes));
        into.set(new Uint8ClampedArray(this.c.memory.buffer, pointer, bytes));
        return into;
    }

    distanceKey(width, projector = false) {
        const pointer = projector ? this.c.dervanel_projector_key(width) : this.c.dervanel_distance_key(width);
        return pointer === 0 ? null : new Uint8ClampedArray(this.c.memory.buffer.slice(pointer, pointer + 4 * width));
    }

    cellValue(x, y) { return this.c.dervanel_cell_value(x, y); }
    cellVector(x, y) { return [this.c.dervanel_cell_vector(x, y, 0), this.c.dervanel_cell_vector(x, y, 1)]; }
    cellGrey(x, y) { return this.c.dervanel_cell_grey(x, y); }
    // For the tests: a value no transform leaves, to finish from.
    setCellValue(x, y, value) { return this.c.dervanel_set_cell_value(x, y, value) !== 0; }
    switchToComplete() { this.c.dervanel_switch_to_complete(); }
    status() { return this.text(this.c.dervanel_status()); }

    // Copies `data` into the core's buffer and returns its address, or 0.
    copyIn(data) {
        const bytes = new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
        const pointer = this.c.dervanel_buffer(bytes.length);
        if (pointer === 0 && bytes.length > 0) return 0;
        this.bytes().set(bytes, pointer);
        return pointer;
    }

    loadPixels(rgba, width, height) {
        const pointer = this.copyIn(rgba);
        return pointer !== 0 && this.c.dervanel_load_pixels(pointer, width, height) !== 0;
    }

    loadPnm(file, maxPixels) {
        const pointer = this.copyIn(file);
        const result = pointer === 0 ? PnmResult.TooLarge : this.c.dervanel_load_pnm(pointer, file.byteLength, maxPixels);
        return { result, width: this.c.dervanel_pnm_size(0), height: this.c.dervanel_pnm_size(1) };
    }

    loadGrey(levels, width, height, threshold) {
        const pointer = this.copyIn(Int32Array.from(levels));
        return pointer !== 0 && this.c.dervanel_load_grey(pointer, width, height, threshold) !== 0;
    }

    // The view's size for the grid in a square box of `box` pixels.
    fitView(box) { return { width: this.c.dervanel_fit_view(box, 0), height: this.c.dervanel_fit_view(box, 1) }; }
    limit(which) { return this.c.dervanel_limit(which); }

    paint(x, y, viewWidth, viewHeight, set) {
        return this.c.dervanel_paint(x, y, viewWidth, viewHeight, set ? 1 : 0) !== 0;
    }

    range(field, end) { return this.c.dervanel_range(field, end); }
    // The language (a Language) of every text the core makes from now on.
    setLanguage(language) { this.c.dervanel_set_language(language); }
    label(list, index) { return this.text(this.c.dervanel_label(list, index)); }

    labels(list) {
        const texts = [];
        for (let text; (text = this.label(list, texts.length)) !== null;) texts.push(text);
        return texts;
    }

    // Another demo in this instance, at the start-up state; free() it when done.
    newDemo() { return new Demo(this, this.c.dervanel_demo_new()); }
    // A copy of the core's own demo.
    copyDemo() { return new Demo(this, this.c.dervanel_demo_copy(0)); }
}

// A demo of its own beside the core's, by its handle (dervanel_demo_* in
// web/core/dervanel_core.h): the core's methods of the same names, on it.
class Demo {
    constructor(core, handle) {
        this.core = core;
        this.c = core.c;
        this.handle = handle;
    }

    free() {
        this.c.dervanel_demo_free(this.handle);
        this.handle = -1;
    }

    set(field, value) { return this.c.dervanel_demo_set(this.handle, field, value) !== 0; }
    get(field) { return this.c.dervanel_demo_get(this.handle, field); }
    reset() { this.c.dervanel_demo_reset(this.handle); }
    step() { this.c.dervanel_demo_step(this.handle); }
    complete() { this.c.dervanel_demo_complete(this.handle); }
    finishPaint() { return this.c.dervanel_demo_finish_paint(this.handle) !== 0; }

    render(width, height, into) {
        return viewPixels(this.c, this.c.dervanel_demo_render(this.handle, width, height), width, height, into);
    }

    cellValue(x, y) { return this.c.dervanel_demo_cell_value(this.handle, x, y); }
    status() { return this.core.text(this.c.dervanel_demo_status(this.handle)); }

    loadGrey(levels, width, height, threshold) {
        const pointer = this.core.copyIn(Int32Array.from(levels));
        return pointer !== 0 && this.c.dervanel_demo_load_grey(this.handle, pointer, width, height, threshold) !== 0;
    }
}
