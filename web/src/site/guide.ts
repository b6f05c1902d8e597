// The guide (docs/guide.md), compiled into the page at build time.
import html from 'virtual:guide';

export function showGuide(container: HTMLElement): void {
    if (container.childElementCount > 0) return;
    const article = document.createElement('article');
    article.innerHTML = html;
    container.replaceChildren(article);
}
