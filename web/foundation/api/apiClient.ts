import axios, { type InternalAxiosRequestConfig } from 'axios';
import { getSessionToken } from '../auth/sdk';
import { settings } from '../config/settings';

/** Where every service path lives: the API origin and "/api/v1". */
export const API_BASE_URL = `${settings.apiOrigin}/api/v1`;

const API_ORIGIN = new URL(settings.apiOrigin).origin;

/** A scheme ("https:") or a protocol-relative start ("//"): an address of its own rather than a service path. */
const ABSOLUTE_ADDRESS = /^([a-z][a-z\d+\-.]*:|\/\/)/i;

/** Raised before sending when a request would leave the service's origin, so the bearer token never goes elsewhere. */
export class ForeignAddressError extends Error {
  constructor(address: string) {
    super(`Refusing to send a service request to ${address}`);
    this.name = 'ForeignAddressError';
  }
}

/**
 * The one HTTP client of the service. Paths are joined to the base with exactly
 * one slash; no time-out, no credentials mode, no default headers of our own.
 */
export const apiClient = axios.create({ baseURL: API_BASE_URL, allowAbsoluteUrls: false });

async function authorise(config: InternalAxiosRequestConfig): Promise<InternalAxiosRequestConfig> {
  if (config.url && ABSOLUTE_ADDRESS.test(config.url)) throw new ForeignAddressError(config.url);
  const target = apiClient.getUri(config);
  if (new URL(target).origin !== API_ORIGIN) throw new ForeignAddressError(target);
  // Read per request, so each request carries the token current when it starts.
  const token = await getSessionToken();
  if (token) config.headers.set('Authorization', `Bearer ${token}`);
  return config;
}

apiClient.interceptors.request.use(authorise);
