// Types of ports.mjs for the TypeScript build configuration.
export declare const PORTS: { page: number; backend: number; gameHost: number; site: number };
export declare const LOOPBACK: string;
export declare function loopbackOrigin(port: number): string;
export declare const PAGE_ORIGIN: string;
