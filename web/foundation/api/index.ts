// The service client and the shared call tables. A feature folder builds its
// own tables on apiClient, createServiceThunk, servicePath and serviceErrorText.
export { API_BASE_URL, apiClient, ForeignAddressError } from './apiClient';
export { createServiceThunk } from './createServiceThunk';
export { serviceErrorText } from './serviceError';
export { servicePath, UnsafePathParameterError } from './servicePath';
export * from './usersApi';
export * from './spacesApi';
export * from './resourcesApi';
export * from './memoryApi';
export * from './goalMemoryApi';
