// Projector mode's field of the page's link: "pj=1" while it is on, absent
// otherwise, so links without it open as before. The link's own code may
// read and write it here.
export const ProjectorField = 'pj';

export function readProjector(fragment: string): boolean {
    return fragment.replace(/^#/, '').split('&').includes(`${ProjectorField}=1`);
}

// What the link gains, to follow the rest of it.
export function projectorPart(on: boolean): string {
    return on ? `&${ProjectorField}=1` : '';
}
