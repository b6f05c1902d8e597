// The page's side of the core's worker: one request at a time in flight, and
// those waiting merged, so a slider dragged across many values costs one
// transform for the latest value, steps asked for meanwhile run together and
// strokes of the pen paint in one go.
//
// On a big grid a complete run takes several frames, and a worker cannot hear
// of a newer value while its run lasts: without cross-origin isolation the
// page has no shared memory to raise a flag in, and stopping the run between
// rows would need the engine's complete runs to return midway. So a second
// worker stands by, holding the state as it was before the request in flight
// (each request goes to it once the first has answered it, and its answers
// must say what the first's did, or it is let go). When a newer value of the
// same setting comes while a run is in flight, the running worker is stopped,
// its answer never comes, and the one standing by takes the newest value a
// frame later (values of that frame join it); a new one to stand by is made
// from the journal of requests (request_journal.ts). Restarting a worker from
// nothing would cost more than the run it saves: the picture read again and
// loaded, about as long as a complete run of it. The price is the grid's
// memory twice while the grid is big.
import type { Recycled } from './frame_pool';
import type { Answer, Request } from './messages';
import type { RequestJournal } from './request_journal';

export type AnswerHandler = (answer: Answer, epoch: number) => void;

// From this many cells a complete run takes a few frames or more, and a worker
// stands by; below it none does, nor costs a grid's memory twice.
export const StandbyCells = 2_000_000;

interface Queued {
    request: Request;
    epoch: number;
    kept: Request; // as the journal and the worker standing by get it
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

// A worker, and the requests it is given only to follow the state, one at a
// time as the running worker takes them (the first is with it), each with what
// the running worker's answer said of the state then (null: nothing to check).
interface Following {
    request: Request;
    expected: string | null;
}
interface CoreWorker {
    worker: Worker;
    following: Following[];
}

// What an answer says of the core's state, for two workers' answers to agree on.
function stateKey(answer: Answer): string {
    const s = answer.state;
    return JSON.stringify([answer.refused, s.transform, s.input, s.gridWidth, s.gridHeight, s.threshold, s.greyMin,
        s.greyMax, s.mode, s.stage, s.steps, s.phase, s.status]);
}

export class CoreBridge {
    private main: CoreWorker;
    private standby: CoreWorker | null = null;
    private waiting: Queued[] = [];
    private inFlight: Queued | null = null;
    private held = false; // a stale run was just dropped: the next request waits a frame for newer ones
    // A worker standing by once disagreed with the running one (a grid that did
    // not fit in its memory): none stands by again until the page starts anew.
    private standbyFailed = false;

    // Without a journal no worker stands by, and a newer value waits for the
    // run in flight.
    constructor(private onAnswer: AnswerHandler, private journal: RequestJournal | null = null) {
        this.main = this.spawn();
    }

    // `epoch` comes back with the answer, so an answer to a request made before
    // the demo restarted can be told apart.
    send(request: Request, epoch: number): void {
        if (request.op === 'start') this.standbyFailed = false;
        if (this.inFlight && this.standby?.following.length === 0 && this.journal?.makesStale(request, this.inFlight.request))
            this.dropRunning();
        const last = this.waiting.at(-1);
        // A newer value of the setting waiting to go takes its place, and its epoch.
        if (last && this.journal?.makesStale(request, last.request)) {
            last.request = request;
            last.epoch = epoch;
            this.pump();
            return;
        }
        const merged = last && last.epoch === epoch ? merge(last.request, request) : null;
        if (merged) last!.request = merged;
        else this.waiting.push({ request, epoch, kept: request });
        this.pump();
    }

    // Hands a drawn frame's buffer back to the worker for a coming frame.
    recycle(buffer: ArrayBuffer): void {
        const message: Recycled = { op: 'recycle', buffer };
        this.main.worker.postMessage(message, [buffer]);
    }

    get busy(): boolean {
        return this.inFlight !== null || this.waiting.length > 0;
    }

    private spawn(): CoreWorker {
        const worker = new Worker(new URL('./worker.ts', import.meta.url), { type: 'module' });
        const made: CoreWorker = { worker, following: [] };
        worker.onmessage = (event: MessageEvent<Answer>) => this.answered(made, event.data);
        return made;
    }

    private answered(from: CoreWorker, answer: Answer): void {
        if (from.following.length > 0) {
            const { expected } = from.following.shift()!;
            if (expected && expected !== stateKey(answer) && from === this.standby) {
                from.worker.terminate();
                this.standby = null;
                this.standbyFailed = true;
            } else if (from.following.length > 0) from.worker.postMessage(from.following[0].request);
            return;
        }
        if (from !== this.main) return;
        const done = this.inFlight;
        this.inFlight = null;
        if (done && this.journal) this.follow(this.journal, done.kept, answer);
        this.pump();
        if (done) this.onAnswer(answer, done.epoch);
    }

    // The worker standing by takes the request just answered, or is made or
    // let go as the grid's size asks.
    private follow(journal: RequestJournal, request: Request, answer: Answer): void {
        const big = answer.state ? answer.state.gridWidth * answer.state.gridHeight >= StandbyCells : false;
        const expected = answer.state ? stateKey(answer) : null;
        if (this.standby && !big) {
            this.standby.worker.terminate();
            this.standby = null;
        } else if (this.standby) {
            this.give(this.standby, [{ request, expected }]);
        } else if (big && !this.standbyFailed) {
            this.standby = this.spawn();
            // Its answer to the last tells whether it made the same state.
            this.give(this.standby, journal.entries.map((r, i) => ({ request: r, expected: i === journal.entries.length - 1 ? expected : null })));
        }
    }

    private give(to: CoreWorker, requests: Following[]): void {
        const idle = to.following.length === 0;
        to.following.push(...requests);
        if (idle && to.following.length > 0) to.worker.postMessage(to.following[0].request);
    }

    // Stops the worker whose run a newer request has made stale; the one
    // standing by, which never saw the stale request, carries on.
    private dropRunning(): void {
        this.main.worker.terminate();
        this.main = this.standby!;
        this.standby = null;
        this.journal?.remove(this.inFlight!.kept);
        this.inFlight = null;
        // Values that come in the same frame join the newest before it goes.
        this.held = true;
        const release = () => {
            if (!this.held) return;
            this.held = false;
            this.pump();
        };
        // The next frame, or soon in a page not drawn (which has none).
        requestAnimationFrame(release);
        setTimeout(release, 50);
    }

    private pump(): void {
        if (this.held || this.inFlight || this.waiting.length === 0) return;
        const next = this.waiting.shift()!;
        const r = next.request;
        // What the journal keeps and the standby gets must outlive the transfer below.
        if (this.journal) {
            next.kept = this.journal.kept(r);
            this.journal.add(next.kept);
        }
        this.inFlight = next;
        this.main.worker.postMessage(r, r.op === 'pixels' ? [r.rgba.buffer] : r.op === 'pnm' ? [r.file.buffer] : []);
    }
}
