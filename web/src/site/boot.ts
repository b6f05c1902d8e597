// The page's entry: the header, the router between the screens and the home
// screen. Explore, the course and the guide load when they are first shown,
// so home paints without them.
import { routeOf, ExploreLink, type Route } from './router';
import { fillTexts, t } from '../i18n/language';
import { setUpLanguageMenu } from '../i18n/menu';
import { checkPageElements, pageElement } from '../page_elements';

const screens = ['home', 'learn', 'guide', 'sequence', 'worksheet', 'explore'] as const;
type Screen = (typeof screens)[number];
let exploreLoaded: Promise<unknown> | null = null;
let first = true;
let shown = 0; // counts screens shown, so a slow load never shows an old one

function screenOf(route: Route): Screen {
    return route.screen === 'chapter' ? 'learn' : route.screen === 'lesson' ? 'sequence' : route.screen;
}

function showScreen(screen: Screen): void {
    for (const id of screens) pageElement(id).hidden = id !== screen;
    for (const link of pageElement('site-header').querySelectorAll<HTMLAnchorElement>('nav a')) {
        if (link.dataset.screen === screen) link.setAttribute('aria-current', 'page');
        else link.removeAttribute('aria-current');
    }
}

// After a move between screens the focus goes to the new screen's heading, as
// a new page's would.
function focusHeading(screen: Screen): void {
    if (first) return;
    const heading = pageElement(screen).querySelector<HTMLElement>('h1');
    if (!heading) return;
    heading.tabIndex = -1;
    heading.focus({ preventScroll: true });
    window.scrollTo(0, 0);
}

async function show(route: Route): Promise<void> {
    const ticket = ++shown;
    const screen = screenOf(route);
    showScreen(screen);
    switch (route.screen) {
        case 'home':
            document.title = t('title.home');
            import('./home_picture').then((m) => m.drawHomePicture());
            break;
        case 'explore':
            document.title = t('title.explore');
            exploreLoaded ??= import('../main');
            await exploreLoaded;
            // "#explore" names Explore's element too, and the browser scrolls
            // to it as to an anchor, past the header: a screen opens at its top.
            if (first) requestAnimationFrame(() => window.scrollTo(0, 0));
            break;
        case 'guide': {
            document.title = t('title.guide');
            const guide = await import('./guide');
            if (ticket === shown) guide.showGuide(pageElement('guide'));
            break;
        }
        case 'lesson':
            document.title = t('title.lesson');
            await (await import('../sequence/lesson_screen')).showLesson(pageElement('sequence'), route.sequence);
            break;
        case 'worksheet':
            document.title = t('title.worksheet');
            await (await import('../worksheet/worksheet_screen')).showWorksheet(pageElement('worksheet'));
            break;
        case 'learn':
        case 'chapter': {
            const learn = await import('../course/learn');
            if (ticket !== shown) return;
            const container = pageElement('learn');
            if (route.screen === 'learn') learn.showChapterList(container);
            else await learn.showChapter(container, route.chapter, route.seed);
            break;
        }
    }
    if (ticket === shown) focusHeading(screen);
    first = false;
}

// The Explore link of the header and of home names no state: Explore keeps
// what it shows.
document.querySelectorAll<HTMLAnchorElement>(`a[href="${ExploreLink}"]`).forEach((a) => (a.dataset.screen ??= 'explore'));
// Explore's page-wide keys (its timeline's arrows, the space key) belong to
// Explore: on another screen a key stops at the body, after the screen's own
// controls have had it.
document.body.addEventListener('keydown', (event) => {
    if (pageElement('explore').hidden) event.stopPropagation();
});
fillTexts();
setUpLanguageMenu(pageElement<HTMLSelectElement>('language'));
window.addEventListener('hashchange', () => void show(routeOf(location.hash)));
checkPageElements();
void show(routeOf(location.hash));
