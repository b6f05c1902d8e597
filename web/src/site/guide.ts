// The guide (docs/guide.md, or docs/guide.fr.md in French where it has been
// written), compiled into the page at build time.
import english from 'virtual:guide';
import french from 'virtual:guide-fr';
import { pageLanguage } from '../i18n/language';

const html = pageLanguage() === 'fr' && french !== null ? french : english;

export function showGuide(container: HTMLElement): void {
    if (container.childElementCount > 0) return;
    const article = document.createElement('article');
    article.innerHTML = html;
    container.replaceChildren(article);
}
