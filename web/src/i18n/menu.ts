// The header's language menu: it shows the page's language and reloads the
// page in the one chosen.
import { chooseLanguage, pageLanguage, type LanguageCode } from './language';

export function setUpLanguageMenu(select: HTMLSelectElement): void {
    const shown = pageLanguage();
    select.value = shown === 'fr' ? 'fr' : 'en';
    select.addEventListener('change', () => {
        if (select.value !== shown) chooseLanguage(select.value as LanguageCode);
    });
}
