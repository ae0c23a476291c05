// What other areas may use of the stream tools' area.
export { bridgeHandshake, bridgeToken, DEFAULT_BRIDGE_PORT, tokenedUrl } from './bridge/handshake';
