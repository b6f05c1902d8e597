// The states a chapter's figure opens on, by the names its text gives them:
// the start-up grid or a failure-lab layout, a transform, and how far along
// the timeline the figure starts ('end': finished; a negative count: that many
// steps before the end).
export interface Preset {
    grid: 'startup' | { lab: string };
    transform: number; // a TransformTypeValue: 0 city block, 1 chamfer, 2 and 3 Euclidean
    steps: number | 'end';
    layer?: 'error'; // once finished, the error layer against the exact distance
    key?: boolean; // the distances' colour key under the figure
}

const CityBlock = 0;
const Chamfer = 1;
const Euclidean4 = 2;
const Euclidean8 = 3;

export const Presets: Record<string, Preset> = {
    'distance-map': { grid: 'startup', transform: Chamfer, steps: 'end', key: true },
    'city-block-start': { grid: 'startup', transform: CityBlock, steps: 0 },
    'chamfer-start': { grid: 'startup', transform: Chamfer, steps: 0 },
    'city-block-error': { grid: { lab: 'city-block-diagonal' }, transform: CityBlock, steps: 'end', layer: 'error' },
    'chamfer-error': { grid: { lab: 'chamfer-between-directions' }, transform: Chamfer, steps: 'end', layer: 'error' },
    'euclid4-start': { grid: 'startup', transform: Euclidean4, steps: 0 },
    'euclid8-start': { grid: 'startup', transform: Euclidean8, steps: 0 },
    'euclid8-miss': { grid: { lab: 'euclidean8-miss' }, transform: Euclidean8, steps: 'end', layer: 'error' },
    'border-city-block': { grid: 'startup', transform: CityBlock, steps: -1 },
};

export function presetNamed(name: string): Preset {
    const preset = Presets[name];
    if (!preset) throw new Error(`no figure preset "${name}"`);
    return preset;
}
