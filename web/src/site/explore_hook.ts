// What Explore needs of the site around it: whether it is the screen shown
// (only then does its state go into the address, and the space key step its
// demo), and the state a fragment holds: the header's Explore link holds none.
import { ExploreLink } from './router';
import { pageElement } from '../page_elements';

export function exploreShown(): boolean {
    return !pageElement('explore').hidden;
}

export function stateOfLink(hash: string): string {
    return hash === ExploreLink ? '' : hash;
}
