export { isOpenableUrl, openExternalUrl, type OpenExternalUrlOptions } from './openExternalUrl';
