export {
  analysisProgressClient,
  CONNECT_FAILED_MESSAGE,
  CONNECT_TIMEOUT_MESSAGE,
  OPEN_TIMEOUT_MS,
  progressStreamUrl,
  subscribeToProgress,
  type ProgressSubscriptionOptions,
} from './analysisProgressClient';
