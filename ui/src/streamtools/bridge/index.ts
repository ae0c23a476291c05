export * from './copyText';
export * from './handshake';
export * from './headerTokenRequests';
export * from './liveFeed';
export * from './operations';
export * from './overlayError';
export * from './overlayRequest';
export * from './useLiveFeed';
