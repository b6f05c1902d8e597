// The page's side of its links: reads the link the page was opened with and
// each one opened in the same tab afterwards (typed or pasted into the address
// bar: the page opens it afresh, exactly as a new tab would), keeps the
// address on the state shown, and copies it on request, saying what it did.
// What a link could not give is said beside the view until the state it
// describes is gone.
import { BlankInput, gridFitsLink, readLink, tooBigForLink, writeLesson, type Lesson, type Ranges } from './link';
import { ExploreLink, routeOf } from './site/router';
import { damagedText, readViews, writeViews, type ViewLimits, type Views } from './link_views';
import type { CoreState } from './messages';
import { t } from './i18n/language';
import { pageElement } from './page_elements';

export interface LinkHooks {
    ranges(): Ranges;
    viewLimits(lesson: Lesson): ViewLimits;
    apply(lesson: Lesson, views: Views): void;
}

// The site's own screens, which its router shows (Explore's bare link among
// them: it holds no state); every other fragment is a state.
function isSiteRoute(fragment: string): boolean {
    return fragment === ExploreLink || routeOf(fragment).screen !== 'explore';
}

export class PageLink {
    private notice: HTMLElement;
    private copyStatus: HTMLElement;
    private written: string | null = null; // the fragment the address shows, as the page wrote it
    private loaded: string | null = null; // the state's fragment once a link was read
    private copied: string | null = null;
    private current = ''; // the state's fragment, whether or not the address shows it
    private pending = false; // a link is being read: the address waits
    private linkable: string | null = null; // why the state cannot go in a link, or null

    constructor(private hooks: LinkHooks) {
        this.notice = pageElement('link-message');
        this.copyStatus = pageElement('copy-status');
        window.addEventListener('hashchange', () => {
            if (location.hash === this.written || isSiteRoute(location.hash)) return;
            location.reload();
        });
    }

    // Reads a link and asks for its state; the page's defaults for a link that
    // cannot be read at all.
    async read(fragment: string): Promise<void> {
        const ranges = this.hooks.ranges();
        // The bare page shows the start-up state, whose link has no views.
        if (isSiteRoute(fragment)) {
            this.loaded = writeLesson(ranges.defaults, null);
            return;
        }
        this.pending = true;
        const read = await readLink(fragment, ranges);
        this.copyStatus.textContent = '';
        this.loaded = null;
        if (read.kind === 'unreadable') {
            this.say(t('link.unreadable', { reason: read.reason }));
        } else if (read.kind === 'lesson') {
            const { views, damaged } = readViews(fragment, this.hooks.viewLimits(read.lesson));
            this.say(damagedText([...read.damaged, ...damaged]));
            this.hooks.apply(read.lesson, views);
        }
        this.pending = false;
    }

    private say(text: string): void {
        this.notice.textContent = text;
    }

    // Puts the state's link in the address; `grid` is the worker's text of
    // its grid (null for a pattern's). A state whose grid no link can hold
    // leaves the address without a state.
    // `extra` is what other parts of the page keep in the link (projector_link.ts).
    write(s: CoreState, views: Views, extra = ''): void {
        if (this.pending) return;
        const tooBig = s.input === BlankInput && !gridFitsLink(s.gridWidth, s.gridHeight);
        this.linkable = tooBig ? tooBigForLink(s.gridWidth, s.gridHeight) : null;
        // A preset brings its own grid.
        const grid = views.preset !== null ? null : s.linkGrid;
        const fragment = tooBig ? '' : writeLesson({
            transform: s.transform, input: s.input, width: s.gridWidth, height: s.gridHeight, threshold: s.threshold,
            mode: s.mode, speed: s.speed, steps: s.steps,
        }, grid) + writeViews(views) + extra;
        this.current = fragment;
        // The bare address stays bare until the state moves from the start;
        // the site's own screens (#learn) are never overwritten.
        const here = location.hash;
        const mine = here === this.written || !isSiteRoute(here) ||
            ((here === '' || here === ExploreLink) && this.loaded !== null && fragment !== this.loaded);
        if (fragment !== this.written && mine) {
            history.replaceState(null, '', fragment === '' ? location.pathname + location.search : fragment);
            this.written = fragment;
        }
        // What was said of a link, or of a copy, is gone with its state.
        if (this.loaded === null) this.loaded = fragment;
        else if (fragment !== this.loaded) this.say('');
        if (this.copied !== null && fragment !== this.copied) {
            this.copyStatus.textContent = '';
            this.copied = null;
        }
    }

    // "Link to this state": copies the address, or says why it cannot.
    async copy(): Promise<void> {
        if (this.linkable) {
            this.copyStatus.textContent = this.linkable;
            this.copied = this.current;
            return;
        }
        try {
            await navigator.clipboard.writeText(location.origin + location.pathname + location.search + this.current);
            this.copyStatus.textContent = t('link.copied');
        } catch {
            this.copyStatus.textContent = t('link.notCopied');
        }
        this.copied = this.current;
    }
}
