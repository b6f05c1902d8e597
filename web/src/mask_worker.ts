// The worker's side of the chamfer mask: the page demo's mask and the grid
// side its figures are measured on, the demos shown beside it kept on the
// same mask, and the answer the page draws from.
import type { Core } from './generated/core.js';
import { maskCore, type Balanced, type Masks, type MaskLimits, type Weights } from './generated/core.js';
import type { MaskAnswer, MaskRequest } from './mask_messages';

const PageDemo = 0;

export class MaskSide {
    private mask!: Masks;
    private limits!: MaskLimits;
    private M = 0;
    private balanced: Balanced | null = null;

    attach(core: Core): void {
        this.mask = maskCore(core);
        this.limits = this.mask.limits();
        this.M = this.limits.defaultM;
    }

    // Does a request; the answer says what it refused, if anything.
    handle(request: MaskRequest): MaskAnswer {
        let refused: Weights | null = null;
        if (request.M >= this.limits.minM && request.M <= this.limits.maxM) this.M = request.M;
        if (request.balance) {
            this.balanced = this.mask.balance(this.M);
            if (this.balanced) this.mask.set(PageDemo, this.balanced.weights);
        } else if (request.weights) {
            if (this.mask.set(PageDemo, request.weights)) this.balanced = null;
            else refused = request.weights;
        }
        return { ...this.view(), refused };
    }

    // The answer at the start: the presets and limits besides.
    first(): MaskAnswer {
        return { ...this.view(), presets: this.mask.presets(), limits: this.limits };
    }

    private view(): MaskAnswer {
        const weights = this.mask.get(PageDemo);
        return {
            weights, own: this.mask.hasOwn(PageDemo), polygon: this.mask.polygon(weights), figures: this.mask.figures(weights, this.M),
            balanced: this.balanced, refused: null,
        };
    }

    // Puts a demo shown beside the page's on the page's mask; true when that
    // changed it (and restarted its transform).
    follow(handle: number): boolean {
        const own = this.mask.get(handle);
        const page = this.mask.get(PageDemo);
        if (own.every((w, i) => w === page[i])) return false;
        return this.mask.set(handle, page);
    }
}
