export { buildMode, settings, type BuildMode, type ResourceHosts, type Settings } from './settings';
