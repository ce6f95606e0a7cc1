export { ChatWidget, chatWidget, WIDGET_SCRIPT_ID } from './chatWidget';
export {
  identifySupportUser,
  isSupportWidgetLoaded,
  logSupportActivity,
  resetSupportSession,
  setSupportUser,
  startSupportWidget,
  type SupportActivity,
} from './supportChat';
export { openSupportChat } from './openSupportChat';
