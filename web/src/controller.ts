// The demo's controller as a state machine: each state names what the demo
// button says and what a press does next, as in the window.
export type DemoState =
    | 'complete' // "Complete transform" mode: the button does nothing
    | 'ready' // reset, not started
    | 'stepping' // single steps under way
    | 'running' // animated, steps on a timer
    | 'paused' // animated, timer stopped
    | 'finished'; // the finished transform has been shown

export type DemoEvent = 'press' | 'restart' | 'finished' | 'modeComplete' | 'modeDemo';

export type ButtonLabel = 'start' | 'nextStep' | 'pause' | 'continue' | 'reset';

// What a press asks of the core.
export type Effect = 'step' | 'reset' | 'none';

export interface Transition {
    state: DemoState;
    effect: Effect;
}

export function next(state: DemoState, event: DemoEvent, animated: boolean): Transition {
    switch (event) {
        case 'modeComplete':
            return { state: 'complete', effect: 'none' };
        case 'modeDemo':
        case 'restart':
            return { state: state === 'complete' && event === 'restart' ? 'complete' : 'ready', effect: 'none' };
        case 'finished':
            return { state: state === 'complete' ? 'complete' : 'finished', effect: 'none' };
        case 'press':
            switch (state) {
                case 'complete':
                    return { state, effect: 'none' };
                case 'finished':
                    return { state: 'ready', effect: 'reset' };
                case 'running':
                    return { state: 'paused', effect: 'none' };
                case 'ready':
                case 'paused':
                case 'stepping':
                    return animated ? { state: 'running', effect: 'none' } : { state: 'stepping', effect: 'step' };
            }
    }
}

export function buttonLabel(state: DemoState): ButtonLabel {
    switch (state) {
        case 'complete':
        case 'ready':
            return 'start';
        case 'stepping':
            return 'nextStep';
        case 'running':
            return 'pause';
        case 'paused':
            return 'continue';
        case 'finished':
            return 'reset';
    }
}

// The button does nothing in "Complete transform" mode, and shows it.
export function buttonEnabled(state: DemoState): boolean {
    return state !== 'complete';
}

// Where a move along the timeline leaves the controller: at the reset as if
// just reset, at the end finished, elsewhere stepping, or paused when animated.
export function afterMove(position: number, end: number, animated: boolean): DemoState {
    if (position === 0) return 'ready';
    if (position === end) return 'finished';
    return animated ? 'paused' : 'stepping';
}
