// The core's chamfer masks (web/core/mask_api.h) with JavaScript values, over
// a core that loadCore gave: a demo's mask by handle (0: the core's own), the
// presets, a mask's polygon and figures, the balanced weights. Types in
// mask_core.d.ts.
import { MaskFigure, MaskLimit } from './generated/binding.js';
export { MaskFigure, MaskLimit };

export function maskCore(core) {
    const c = core.c;
    const weightsOf = (read) => [read(0), read(1), read(2)];
    return {
        limits: () => ({
            maxWeight: c.dervanel_mask_limit(MaskLimit.MaxWeight),
            defaultM: c.dervanel_mask_limit(MaskLimit.DefaultM),
            minM: c.dervanel_mask_limit(MaskLimit.MinM),
            maxM: c.dervanel_mask_limit(MaskLimit.MaxM),
            transform: c.dervanel_mask_limit(MaskLimit.Transform),
        }),
        presets() {
            return Array.from({ length: c.dervanel_mask_preset_count() }, (_, i) => ({
                name: core.text(c.dervanel_mask_preset_name(i)),
                keyword: core.text(c.dervanel_mask_preset_keyword(i)),
                weights: weightsOf((w) => c.dervanel_mask_preset_weight(i, w)),
            }));
        },
        set: (handle, [direct, diagonal, knight]) => c.dervanel_mask_set(handle, direct, diagonal, knight) !== 0,
        get: (handle) => weightsOf((w) => c.dervanel_mask_get(handle, w)),
        hasOwn: (handle) => c.dervanel_mask_get(handle, 3) === 1,
        polygon([direct, diagonal, knight]) {
            const count = c.dervanel_mask_polygon(direct, diagonal, knight);
            return Array.from({ length: count }, (_, i) => [c.dervanel_mask_polygon_point(i, 0), c.dervanel_mask_polygon_point(i, 1)]);
        },
        figures([direct, diagonal, knight], M) {
            const figure = (f) => c.dervanel_mask_figure(direct, diagonal, knight, M, f);
            const relativeError = figure(MaskFigure.RelativeError);
            if (relativeError < 0) return null;
            return { M, relativeError, worstDeviation: figure(MaskFigure.WorstDeviation), worstOverM: figure(MaskFigure.WorstOverM) };
        },
        balance(M) {
            const diagonal = c.dervanel_mask_balance(M, 1);
            if (diagonal < 0) return null;
            return {
                M, direct: c.dervanel_mask_balance(M, 0), diagonal, overM: c.dervanel_mask_balance(M, 2),
                weights: [c.dervanel_mask_balanced_weight(M, 0), c.dervanel_mask_balanced_weight(M, 1), 0],
            };
        },
    };
}
