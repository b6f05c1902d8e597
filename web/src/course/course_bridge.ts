// The page's side of a course worker: one request at a time in flight, and a
// step or a scrub asked for meanwhile merged into the latest, so a dragged
// slider costs one move for its latest place.
import type { CourseAnswer, CourseRequest } from './course_messages';
import { languageMessage } from '../i18n/language';

export class CourseBridge {
    private worker: Worker;
    private waiting: CourseRequest[] = [];
    private inFlight: CourseRequest | null = null;

    constructor(private onAnswer: (answer: CourseAnswer, request: CourseRequest) => void) {
        this.worker = new Worker(new URL('./course_worker.ts', import.meta.url), { type: 'module' });
        this.worker.postMessage(languageMessage());
        this.worker.onmessage = (event: MessageEvent<CourseAnswer>) => {
            const done = this.inFlight!;
            this.inFlight = null;
            this.pump();
            this.onAnswer(event.data, done);
        };
    }

    send(request: CourseRequest): void {
        const last = this.waiting.at(-1);
        if (last && last.op === request.op && (request.op === 'go' || request.op === 'view'))
            this.waiting[this.waiting.length - 1] = request;
        else this.waiting.push(request);
        this.pump();
    }

    get busy(): boolean {
        return this.inFlight !== null || this.waiting.length > 0;
    }

    stop(): void {
        this.worker.terminate();
    }

    private pump(): void {
        if (this.inFlight || this.waiting.length === 0) return;
        this.inFlight = this.waiting.shift()!;
        this.worker.postMessage(this.inFlight);
    }
}
