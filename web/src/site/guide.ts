// The guide (docs/guide.md, or docs/guide.fr.md in French where it has been
// written), compiled into the page at build time.
import english from 'virtual:guide';
import french from 'virtual:guide-fr';
import { pageLanguage } from '../i18n/language';

const inFrench = pageLanguage() === 'fr' && french !== null;
const html = (inFrench ? french : null) ?? english;

export function showGuide(container: HTMLElement): void {
    if (container.childElementCount > 0) return;
    const article = document.createElement('article');
    article.innerHTML = html;
    // Marked for screen readers where the guide is English in a French page.
    if (!inFrench && document.documentElement.lang !== 'en') article.lang = 'en';
    container.replaceChildren(article);
}
