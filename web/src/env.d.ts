/// <reference types="vite/client" />

// The core's module, built by CMake; vite.config.ts says where.
declare module 'dervanel-core-wasm?url' {
    const url: string;
    export default url;
}
