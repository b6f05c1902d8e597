// The requests that made the core worker's state since the page started it,
// kept short enough to make the same state again in a fresh worker: a request
// whose effect a later one undoes is dropped. Only drops that cannot change
// the state made are made; any request of unknown effect is kept, in order.
import type { Request } from './messages';

// The fields the journal must tell apart (the core's Field numbers).
export interface JournalFields {
    speed: number; // changes the pace only
    gridFields: number[]; // remake the grid (the input, the size)
}

// A request the demo starts again after: its steps, its timeline and a reveal go.
const undoneByRestart = new Set<Request['op']>(['step', 'timeline', 'reveal']);
// Requests that replace the whole grid.
const gridLoads = new Set<Request['op']>(['picture', 'pnm', 'pixels', 'grey', 'lab']);
// Requests of which only the latest counts.
const latestOnly = new Set<Request['op']>(['view', 'projector']);

export class RequestJournal {
    private list: Request[] = [];

    constructor(private fields: JournalFields) {}

    get entries(): readonly Request[] {
        return this.list;
    }

    // `request` as the journal keeps it: its own copy of any buffer that
    // posting the request to a worker hands over.
    kept(request: Request): Request {
        if (request.op === 'pixels') return { ...request, rgba: request.rgba.slice() };
        if (request.op === 'pnm') return { ...request, file: request.file.slice() };
        return request;
    }

    // Whether `next` undoes all that `running` would do: a newer value of the
    // same setting (the speed's aside, which keeps the steps).
    makesStale(next: Request, running: Request): boolean {
        return next.op === 'set' && running.op === 'set' && next.field === running.field && next.field !== this.fields.speed;
    }

    add(request: Request): void {
        if (request.op === 'start') {
            this.list = [request];
            return;
        }
        if (this.restarts(request)) this.list = this.list.filter((r) => !undoneByRestart.has(r.op));
        if (gridLoads.has(request.op)) this.list = this.list.filter((r) => !gridLoads.has(r.op) && r.op !== 'paint');
        if (latestOnly.has(request.op)) this.list = this.list.filter((r) => r.op !== request.op);
        if (request.op === 'set') this.dropEarlierSet(request.field);
        this.list.push(request);
    }

    // Takes back `request`, which no worker will have run.
    remove(request: Request): void {
        const at = this.list.lastIndexOf(request);
        if (at >= 0) this.list.splice(at, 1);
    }

    private restarts(request: Request): boolean {
        return (request.op === 'set' && request.field !== this.fields.speed) || request.op === 'reset' ||
            gridLoads.has(request.op);
    }

    private changesGridInPlace(request: Request): boolean {
        return request.op === 'paint' || gridLoads.has(request.op) ||
            (request.op === 'set' && this.fields.gridFields.includes(request.field));
    }

    // The latest earlier value of `field` gives way to the new one, unless the
    // grid changed in between: a stroke lands on the grid of its time.
    private dropEarlierSet(field: number): void {
        for (let i = this.list.length - 1; i >= 0; --i) {
            const r = this.list[i];
            if (r.op === 'set' && r.field === field) {
                this.list.splice(i, 1);
                return;
            }
            if (this.changesGridInPlace(r)) return;
        }
    }
}
