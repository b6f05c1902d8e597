// A whole lesson sequence in a link: its text compressed (deflate) and
// written in the letters a fragment keeps as they are, after "#lesson=".
const Digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

async function through(bytes: Uint8Array<ArrayBuffer>,
    stream: CompressionStream | DecompressionStream): Promise<Uint8Array> {
    const out = new Blob([bytes]).stream().pipeThrough(stream);
    return new Uint8Array(await new Response(out).arrayBuffer());
}

function toLetters(bytes: Uint8Array): string {
    let text = '';
    for (let i = 0; i < bytes.length; i += 3) {
        const n = (bytes[i] << 16) | ((bytes[i + 1] ?? 0) << 8) | (bytes[i + 2] ?? 0);
        const letters = i + 1 >= bytes.length ? 2 : i + 2 >= bytes.length ? 3 : 4;
        for (let k = 0; k < letters; ++k) text += Digits[(n >> (18 - 6 * k)) & 63];
    }
    return text;
}

function fromLetters(text: string): Uint8Array<ArrayBuffer> | null {
    if (text.length % 4 === 1) return null;
    const bytes: number[] = [];
    for (let i = 0; i < text.length; i += 4) {
        const group = text.slice(i, i + 4);
        let n = 0;
        for (let k = 0; k < 4; ++k) {
            const digit = k < group.length ? Digits.indexOf(group[k]) : 0;
            if (digit < 0) return null;
            n = (n << 6) | digit;
        }
        bytes.push((n >> 16) & 255);
        if (group.length > 2) bytes.push((n >> 8) & 255);
        if (group.length > 3) bytes.push(n & 255);
    }
    return Uint8Array.from(bytes);
}

export async function sequenceLink(text: string): Promise<string> {
    const packed = await through(new TextEncoder().encode(text), new CompressionStream('deflate-raw'));
    return '#lesson=' + toLetters(packed);
}

// The text a link's packed part holds, or null for a damaged one.
export async function sequenceOfLink(packed: string): Promise<string | null> {
    const bytes = fromLetters(packed);
    if (!bytes) return null;
    try {
        const unpacked = await through(bytes, new DecompressionStream('deflate-raw'));
        return new TextDecoder('utf-8', { fatal: true }).decode(unpacked);
    } catch {
        return null;
    }
}
