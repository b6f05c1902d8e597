// The page's language and its texts. The page picks the language once, at
// start: `?lang=` in the address, else the choice kept from before, else the
// browser's first language (French when it is one), else English. A change
// reloads the page, so no text is ever left in two languages.
import { en, type TextKey } from './en';
import { fr } from './fr';

export type LanguageCode = 'en' | 'fr' | 'x-doubled';
export type { TextKey };
const Codes: LanguageCode[] = ['en', 'fr', 'x-doubled'];
const StoreKey = 'dervanel-language';

// The core's Language enum (web/core/binding.txt), in the order of Codes.
export function coreLanguage(code: LanguageCode = current): number {
    return Codes.indexOf(code);
}

function isCode(text: string | null | undefined): text is LanguageCode {
    return Codes.includes(text as LanguageCode);
}

export function pickLanguage(search: string, stored: string | null, browser: readonly string[]): LanguageCode {
    const asked = new URLSearchParams(search).get('lang');
    if (isCode(asked)) return asked;
    if (stored === 'en' || stored === 'fr') return stored;
    return /^fr\b/i.test(browser[0] ?? '') ? 'fr' : 'en';
}

function storedChoice(): string | null {
    try {
        return localStorage.getItem(StoreKey);
    } catch {
        return null; // storage refused: the choice lasts as long as the address holds it
    }
}

// A worker has no address of its own: its page tells it (useLanguage).
let current: LanguageCode = typeof document === 'undefined' ? 'en'
    : pickLanguage(location.search, storedChoice(), navigator.languages ?? []);

export function pageLanguage(): LanguageCode {
    return current;
}

export function useLanguage(code: LanguageCode): void {
    current = code;
}

// The language's text for a key, each {name} replaced by its value.
export function t(key: TextKey, values: Record<string, string | number> = {}): string {
    const template = current === 'fr' ? fr[key] : en[key];
    const text = template.replace(/\{(\w+)\}/g, (whole, name: string) => (name in values ? String(values[name]) : whole));
    return current === 'x-doubled' ? `${text} ${text}` : text;
}

// Fills the static texts of the page from their keys: data-i18n for the
// text, data-i18n-aria-label, -title and -placeholder for those attributes.
export function fillTexts(root: ParentNode = document): void {
    if (typeof document !== 'undefined' && root === document) {
        document.documentElement.lang = current === 'x-doubled' ? 'en' : current;
    }
    if (current === 'en') return; // the HTML holds the English already
    for (const e of root.querySelectorAll<HTMLElement>('[data-i18n]')) e.textContent = t(e.dataset.i18n as TextKey);
    for (const attribute of ['aria-label', 'title', 'placeholder']) {
        for (const e of root.querySelectorAll<HTMLElement>(`[data-i18n-${attribute}]`))
            e.setAttribute(attribute, t(e.getAttribute(`data-i18n-${attribute}`) as TextKey));
    }
}

// Keeps the choice and reloads the page in it, at the same fragment.
export function chooseLanguage(code: LanguageCode): void {
    try {
        localStorage.setItem(StoreKey, code);
    } catch {
        // the address still carries it
    }
    const address = new URL(location.href);
    address.searchParams.set('lang', code);
    location.assign(address.href);
}

// What a worker is told first: the page's language.
export interface LanguageMessage {
    op: 'language';
    language: LanguageCode;
}

export function languageMessage(): LanguageMessage {
    return { op: 'language', language: current };
}

export function isLanguageMessage(data: unknown): data is LanguageMessage {
    return typeof data === 'object' && data !== null && (data as { op?: unknown }).op === 'language';
}

// In a worker: the language its page sends before anything else.
export function languageFromPage(): Promise<LanguageCode> {
    return new Promise((resolve) => {
        const listen = (event: MessageEvent) => {
            if (!isLanguageMessage(event.data)) return;
            self.removeEventListener('message', listen);
            useLanguage(event.data.language);
            resolve(event.data.language);
        };
        self.addEventListener('message', listen);
    });
}

// Tells a core the page's language, right after it loads and before any other
// call, so every text it makes is in that language.
export function tellCore(core: object, code: LanguageCode = current): void {
    (core as { setLanguage?: (language: number) => void }).setLanguage?.(coreLanguage(code));
}

// A number with `digits` decimals, written with the language's decimal mark.
export function decimal(value: number, digits: number): string {
    const text = value.toFixed(digits);
    return current === 'fr' ? text.replace('.', ',') : text;
}
