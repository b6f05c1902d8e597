// The words of the chamfer mask's chooser in Explore, in the page's language
// (i18n/). Numbers come in as the core gives them; only their rounding for
// the eye is here.
import { decimal, t } from './i18n/language';

export const MaskTexts = {
    get legend() { return t('mask.legend'); },
    get preset() { return t('mask.preset'); },
    get ownWeights() { return t('mask.ownWeights'); },
    get direct() { return t('mask.direct'); },
    get diagonal() { return t('mask.diagonal'); },
    get knight() { return t('mask.knight'); },
    get knightHint() { return t('mask.knightHint'); },
    get useWeights() { return t('mask.useWeights'); },
    get side() { return t('mask.side'); },
    get balance() { return t('mask.balance'); },
    // The weights as a learner writes them.
    weights: (w: readonly number[]) =>
        w[2] > 0 ? t('mask.weights3', { direct: w[0], diagonal: w[1], knight: w[2] })
            : t('mask.weights2', { direct: w[0], diagonal: w[1] }),
    figure: (w: readonly number[]) => t('mask.figure', { weights: MaskTexts.weights(w) }),
    relativeError: (fraction: number) => t('mask.relativeError', { percent: decimal(100 * fraction, 1) }),
    worstDeviation: (overM: number, pixels: number, M: number) =>
        t('mask.worstDeviation', { overM: decimal(overM, 3), pixels: decimal(pixels, 2), M }),
    lengths: (direct: number) => (direct === 1 ? t('mask.lengthsUnit') : t('mask.lengths', { direct })),
    balanced: (diagonal: number, overM: number, M: number) =>
        t('mask.balanced', { M, diagonal: decimal(diagonal, 4), overM: decimal(overM, 4) }),
    refused: (asked: string, maxWeight: number, kept: readonly number[]) =>
        t('mask.refused', { asked, max: maxWeight, kept: MaskTexts.weights(kept) }),
    linkDamaged: (text: string) => t('mask.linkDamaged', { text: text.slice(0, 20) }),
    // The inspector's and Predict's words for a mask's values, which are its half steps.
    get valueHeading() { return t('mask.valueHeading'); },
    get weightHeading() { return t('mask.weightHeading'); },
    badSide: (asked: string, least: number, most: number) => t('mask.badSide', { asked, least, most }),
};
