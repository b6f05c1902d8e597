// The page's side of the core's worker: one request at a time in flight, and
// those waiting merged, so a slider dragged across many values costs one
// transform for the latest value, steps asked for meanwhile run together and
// strokes of the pen paint in one go.
import type { Recycled } from './frame_pool';
import type { Answer, Request } from './messages';

export type AnswerHandler = (answer: Answer, epoch: number) => void;

interface Queued {
    request: Request;
    epoch: number;
}

function merge(last: Request, next: Request): Request | null {
    if (last.op === 'set' && next.op === 'set' && last.field === next.field) return next;
    if (last.op === 'step' && next.op === 'step') return { op: 'step', count: last.count + next.count };
    if (last.op === 'paint' && next.op === 'paint') return { op: 'paint', points: [...last.points, ...next.points] };
    if (last.op === 'view' && next.op === 'view') return next;
    // A timeline dragged: the latest step wins.
    if (last.op === 'timeline' && next.op === 'timeline' && last.move.to === 'step' && next.move.to === 'step') return next;
    return null;
}

export class CoreBridge {
    private worker: Worker;
    private waiting: Queued[] = [];
    private inFlight: Queued | null = null;

    constructor(private onAnswer: AnswerHandler) {
        this.worker = new Worker(new URL('./worker.ts', import.meta.url), { type: 'module' });
        this.worker.onmessage = (event: MessageEvent<Answer>) => {
            const done = this.inFlight;
            this.inFlight = null;
            this.pump();
            if (done) this.onAnswer(event.data, done.epoch);
        };
    }

    // `epoch` comes back with the answer, so an answer to a request made before
    // the demo restarted can be told apart.
    send(request: Request, epoch: number): void {
        const last = this.waiting.at(-1);
        const merged = last && last.epoch === epoch ? merge(last.request, request) : null;
        if (merged) last!.request = merged;
        else this.waiting.push({ request, epoch });
        this.pump();
    }

    // Hands a drawn frame's buffer back to the worker for a coming frame.
    recycle(buffer: ArrayBuffer): void {
        const message: Recycled = { op: 'recycle', buffer };
        this.worker.postMessage(message, [buffer]);
    }

    get busy(): boolean {
        return this.inFlight !== null || this.waiting.length > 0;
    }

    private pump(): void {
        if (this.inFlight || this.waiting.length === 0) return;
        this.inFlight = this.waiting.shift()!;
        const r = this.inFlight.request;
        this.worker.postMessage(r, r.op === 'pixels' ? [r.rgba.buffer] : r.op === 'pnm' ? [r.file.buffer] : []);
    }
}
