// Which screen a fragment opens: home, the course, one chapter, the guide, or
// Explore for every other fragment, the links holding a state included.
export type Route =
    | { screen: 'home' }
    | { screen: 'learn' }
    | { screen: 'chapter'; chapter: number; seed: number | null }
    | { screen: 'guide' }
    | { screen: 'lesson'; sequence: string | null } // a lesson as a sequence, packed in the link
    | { screen: 'worksheet' }
    | { screen: 'explore' };

export function routeOf(hash: string): Route {
    const text = hash.replace(/^#/, '');
    if (text === '') return { screen: 'home' };
    if (text === 'learn') return { screen: 'learn' };
    if (text === 'guide') return { screen: 'guide' };
    if (text === 'worksheet') return { screen: 'worksheet' };
    if (text === 'lesson' || text.startsWith('lesson=')) return { screen: 'lesson', sequence: text === 'lesson' ? null : text.slice(7) };
    const chapter = /^learn\/(\d{1,3})(?:\?seed=(\d{1,10}))?$/.exec(text);
    if (chapter) {
        const seed = chapter[2] === undefined ? null : Number(chapter[2]) >>> 0;
        return { screen: 'chapter', chapter: Number(chapter[1]), seed };
    }
    return { screen: 'explore' };
}

export function chapterLink(chapter: number, seed: number | null = null): string {
    return `#learn/${chapter}` + (seed === null ? '' : `?seed=${seed}`);
}

// The fragment the header's Explore link gives: Explore with whatever state it holds.
export const ExploreLink = '#explore';
