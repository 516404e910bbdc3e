# The game's addresses and its identifiers with outside services. A publisher sets its own with -D; the defaults lead
# nowhere.
set(VELKARROW_WEBSITE_URL "https://velkarrow.example/" CACHE STRING "The address that players share")
set(VELKARROW_PRIVACY_WEBSITE_URL "https://velkarrow.example/privacy" CACHE STRING "The privacy policy's address")
set(VELKARROW_FACEBOOK_APP_ID "example.velkarrow.sharing" CACHE STRING "The social network's id for the game")
set(VELKARROW_ANDROID_ADMOB_APP_ID "example.velkarrow.android" CACHE STRING "The advert service's id for it on Android")
set(VELKARROW_IOS_ADMOB_APP_ID "example.velkarrow.ios" CACHE STRING "The advert service's id for it on iOS")
set(VELKARROW_ANDROID_REWARD_AD_ID "example.velkarrow.android.gems" CACHE STRING "The rewarded advert unit on Android")
set(VELKARROW_IOS_REWARD_AD_ID "example.velkarrow.ios.gems" CACHE STRING "The rewarded advert unit on iOS")
