// The view's frames go from the worker to the page and, once drawn, back
// again. A fresh buffer of a 600 x 600 view (1.4 MB) for every frame costs
// the browser several milliseconds to allocate and clear, many times what
// copying the core's pixels into a buffer it has used before costs.

export interface Recycled {
    op: 'recycle';
    buffer: ArrayBuffer;
}

export function isRecycled(message: unknown): message is Recycled {
    return (message as Recycled | null)?.op === 'recycle';
}

// The buffers the page has handed back, in the worker.
export class FramePool {
    private free: ArrayBuffer[] = [];

    // Room for `bytes`: a buffer handed back, or a new one.
    take(bytes: number): Uint8ClampedArray<ArrayBuffer> {
        // Buffers of another view size are dropped.
        for (let buffer = this.free.pop(); buffer; buffer = this.free.pop())
            if (buffer.byteLength === bytes) return new Uint8ClampedArray(buffer);
        return new Uint8ClampedArray(bytes);
    }

    give(buffer: ArrayBuffer): void {
        // A few are enough: one being drawn, one on its way, one being filled.
        if (this.free.length < 3) this.free.push(buffer);
    }
}
