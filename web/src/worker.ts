// The core lives here, off the page's thread: a complete transform of a big
// grid takes longer than a frame. Each request changes the state as the
// window's handler would, then paints it as the window's view would.
import { loadCore, Field, LabelList, type Core } from './dervanel_core.js';
import { LinkGridLimit, type Answer, type CoreState, type Request } from './messages';
import coreUrl from 'dervanel-core-wasm?url';
import { FramePool, isRecycled, type Recycled } from './frame_pool';
import { loadPnm } from './pnm';

let core: Core;
let viewWidth = 600;
let viewHeight = 600;
let steps = 0;
const frames = new FramePool();


function drawnCells(): string | null {
    const w = core.get(Field.GridWidth);
    const h = core.get(Field.GridHeight);
    if (core.get(Field.Input) !== 0 || w > LinkGridLimit || h > LinkGridLimit) return null;
    const high = core.get(Field.GreyMax);
    const low = core.get(Field.GreyMin);
    let bits = '';
    for (let y = 1; y < h - 1; ++y)
        for (let x = 1; x < w - 1; ++x) {
            const level = core.cellGrey(x, y);
            if (level !== high && level !== low) return null;
            bits += level === high && high !== low ? '1' : '0';
        }
    return bits;
}

function state(): CoreState {
    return {
        transform: core.get(Field.Transform),
        input: core.get(Field.Input),
        gridWidth: core.get(Field.GridWidth),
        gridHeight: core.get(Field.GridHeight),
        threshold: core.get(Field.Threshold),
        greyMin: core.get(Field.GreyMin),
        greyMax: core.get(Field.GreyMax),
        mode: core.get(Field.Mode),
        speed: core.get(Field.Speed),
        stage: core.get(Field.Stage),
        completeStage: core.get(Field.CompleteStage),
        shownStage: core.get(Field.ShownStage),
        steps,
        status: core.status(),
        drawn: drawnCells(),
    };
}

function answer(refused: string | null = null, painted = false): Answer {
    const finished = core.finishPaint();
    const rgba = core.render(viewWidth, viewHeight, frames.take(4 * viewWidth * viewHeight));
    return {
        state: state(),
        frame: rgba ? { rgba, width: viewWidth, height: viewHeight } : null,
        finished,
        painted,
        refused,
    };
}

function handle(request: Request): Answer {
    switch (request.op) {
        case 'start':
            core.start();
            viewWidth = request.width;
            viewHeight = request.height;
            steps = 0;
            return {
                ...answer(),
                labels: {
                    transforms: core.labels(LabelList.Transforms),
                    inputs: core.labels(LabelList.Inputs),
                    modes: core.labels(LabelList.Modes),
                    demoButton: core.labels(LabelList.DemoButton),
                    captions: core.labels(LabelList.Captions),
                    ranges: {
                        size: [core.range(Field.Size, 0), core.range(Field.Size, 1)],
                        speed: [core.range(Field.Speed, 0), core.range(Field.Speed, 1)],
                    },
                },
            };
        case 'set':
            if (request.field !== Field.Speed) steps = 0;
            core.set(request.field, request.value);
            return answer();
        case 'reset':
            core.reset();
            steps = 0;
            return answer();
        case 'step':
            for (let i = 0; i < request.count && core.get(Field.Stage) < core.get(Field.CompleteStage); ++i) {
                core.step();
                ++steps;
            }
            return answer();
        case 'paint': {
            let painted = false;
            for (const p of request.points) painted = core.paint(p.x, p.y, viewWidth, viewHeight, p.set) || painted;
            if (painted) steps = 0;
            return answer(null, painted);
        }
        case 'view':
            viewWidth = request.width;
            viewHeight = request.height;
            return answer();
        case 'pixels':
            if (!core.loadPixels(request.rgba, request.width, request.height))
                return answer(
                    `Could not load "${request.name}": a grid of ${request.width} x ${request.height} cells does not fit in memory.`,
                );
            steps = 0;
            return answer();
        case 'pnm': {
            const refused = loadPnm(core, request.file);
            if (refused) return answer(`Could not load "${request.name}": ${refused}.`);
            steps = 0;
            return { ...answer(), loaded: true };
        }
        case 'grey':
            if (!core.loadGrey(request.levels, request.width, request.height, request.threshold))
                return answer('the grid does not fit in memory');
            steps = 0;
            return answer();
    }
}

const ready = loadCore(fetch(coreUrl)).then((loaded) => {
    core = loaded;
});

self.onmessage = async (event: MessageEvent<Request | Recycled>) => {
    if (isRecycled(event.data)) return frames.give(event.data.buffer);
    await ready;
    const reply = handle(event.data);
    const transfer = reply.frame ? [reply.frame.rgba.buffer] : [];
    (self as unknown as Worker).postMessage(reply, transfer as Transferable[]);
};
