// The words of the chamfer mask's chooser in Explore, in one place. Numbers
// come in as the core gives them; only their rounding for the eye is here.

const percent = (fraction: number) => (100 * fraction).toFixed(1);

export const MaskTexts = {
    legend: 'Chamfer mask',
    preset: 'Preset',
    ownWeights: 'Weights of your own',
    direct: 'Direct',
    diagonal: 'Diagonal',
    knight: 'Knight',
    knightHint: "Knight: the 5 x 5 mask's step (2, 1); empty for a 3 x 3 mask.",
    useWeights: 'Use these weights',
    side: 'Grid side M',
    balance: 'Balance',
    // The weights as a learner writes them.
    weights: (w: readonly number[]) => (w[2] > 0 ? `${w[0]}, ${w[1]}, ${w[2]}` : `${w[0]}, ${w[1]}`),
    figure: (w: readonly number[]) =>
        `The iso-distance polygon of the mask ${MaskTexts.weights(w)} (blue) over the true unit circle (grey)`,
    relativeError: (fraction: number) => `relative error ${percent(fraction)} %`,
    worstDeviation: (overM: number, pixels: number, M: number) =>
        `worst deviation ${overM.toFixed(3)} M (${pixels.toFixed(2)} pixels) on a ${M} x ${M} grid`,
    lengths: (direct: number) =>
        direct === 1 ? 'Values are shown as lengths: the mask distance itself, in pixels.'
            : `Values are shown as lengths: the mask distance divided by the direct weight ${direct}.`,
    balanced: (diagonal: number, overM: number, M: number) =>
        `Balanced for M = ${M}: direct 1, diagonal ${diagonal.toFixed(4)}, worst deviation ${overM.toFixed(4)} M.`,
    refused: (asked: string, maxWeight: number, kept: readonly number[]) =>
        `The mask ${asked} was not taken: its weights must be whole numbers with 1 ≤ direct ≤ diagonal ≤ knight ≤ ` +
        `${maxWeight} (the knight's move left empty for a 3 x 3 mask). The mask stays ${MaskTexts.weights(kept)}.`,
    linkDamaged: (text: string) =>
        `The link's chamfer mask "${text.slice(0, 20)}" could not be read: it must be two or three whole numbers ` +
        'between dots; the chamfer transform runs 10, 14.',
    // The inspector's and Predict's words for a mask's values, which are its half steps.
    valueHeading: "Value (the mask's half steps)",
    weightHeading: "Weight (the mask's half steps)",
    predictUnit: "value will it hold, in the mask's half steps",
    badSide: (asked: string, least: number, most: number) =>
        `The grid side M ${asked} was not taken: it must be a whole number from ${least} to ${most}.`,
};
