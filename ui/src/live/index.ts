// What other areas may use of the LIVE services area.
export { ensureBridge, reattachBridge, waitForBridge } from './bridge';
