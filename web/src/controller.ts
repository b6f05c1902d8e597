// The demo controller is the core's (engine/demo_controller.h): its worker
// moves it with every request and each answer says where it stands. So that
// the demo button answers a press at once, the page shows, until the answer
// comes, the phase the controller's own table gives for the press or change;
// the worker sends that table, made by the core, with its first answer.
import { DemoEvent, DemoPhase, type DemoEffectId, type DemoEventId, type DemoPhaseId } from './generated/core.js';

export interface ControllerTable {
    // Indexed by tableIndex(mode, phase, event).
    next: DemoPhaseId[];
    effect: DemoEffectId[];
    // Indexed by phase: what the button says (an index of its labels) and whether it can be pressed.
    button: number[];
    enabled: boolean[];
}

export const PhaseCount = 6;
export const EventCount = 6;
export const ModeCount = 3;

export function tableIndex(mode: number, phase: DemoPhaseId, event: DemoEventId): number {
    return (mode * PhaseCount + phase) * EventCount + event;
}

export class PageController {
    phase: DemoPhaseId = DemoPhase.Ready;
    constructor(private table: ControllerTable | null = null) {}

    setTable(table: ControllerTable): void {
        this.table = table;
    }

    // Shows what `event` in `mode` leads to until the worker's answer; the effect the core will carry out.
    expect(event: DemoEventId, mode: number): DemoEffectId | null {
        if (!this.table) return null;
        const i = tableIndex(mode, this.phase, event);
        this.phase = this.table.next[i];
        return this.table.effect[i];
    }

    get button(): number {
        return this.table ? this.table.button[this.phase] : 0;
    }
    get enabled(): boolean {
        return this.table ? this.table.enabled[this.phase] : true;
    }
    get running(): boolean {
        return this.phase === DemoPhase.Running;
    }
}

export { DemoEvent, DemoPhase };
